#pragma once
#include "records/web/duel_type.h"
#include "records/web/game_type.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "duel/duelrequest".
struct DuelRequestToUser {
    std::string OpponentId;
    QuendraService::GameType GameType{};
    std::int32_t SubVersion = 0;
    std::int32_t MainVersion = 0;
    QuendraService::DuelType Type{};

    DuelRequestToUser() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
