#pragma once
#include "records/web/bet.h"
#include "records/web/game_type.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The match-making request ("match/register/"), also used to withdraw from the search.
struct MatchRequest {
    std::string UserId;
    std::int32_t MatchFlag = 0;
    std::int32_t RoomId = 0;
    bool Cancelled = false;
    std::int32_t SubVersion = 0;
    std::int32_t MainVersion = 0;
    bool FirstTime = true;
    QuendraService::GameType GameType{};

    MatchRequest() = default;
    // Packs MatchFlag = game type | (bet << 4) and sets the version 1.34.
    MatchRequest(std::string userId, QuendraService::GameType gameType, QuendraService::Bet bet, std::int32_t roomId,
                 bool cancelled, bool firstTime);
    // "UserId: {0}, MatchFlag: {1}, RoomId: {2}".
    std::string ToString() const;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
