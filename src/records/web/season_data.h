#pragma once
#include "platform/json/date_time.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The current season of the season pass.
struct SeasonData {
    std::string Name;
    std::int16_t DailyMaxFreePassStarCount = 0;
    std::int16_t DailyMaxKorvelPassStarCount = 0;
    std::int16_t MaxSeasonLevel = 0;
    Quendra::DateTime StartDate;
    std::int16_t SeasonLengthAsDays = 0;
    std::int16_t SeasonIndex = 0;
    std::int16_t FreePassObjectiveCount = 0;
    std::int16_t KorvelPassObjectiveCount = 0;

    SeasonData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
