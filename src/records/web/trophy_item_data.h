#pragma once
#include "platform/json/date_time.h"
#include "records/web/trophy_type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One trophy and the player's record of earning it.
struct TrophyItemData {
    std::string Name;
    std::string Description;
    std::optional<Quendra::DateTime> LastGivenDate;
    std::int32_t EarnedCount = 0;
    std::string EarnDescription;
    QuendraService::TrophyType TrophyType{};

    TrophyItemData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
