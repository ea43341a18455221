/*
 * Builds the match-making request, packs game type and bet into one number, and names the JSON
 * keys. The packed number is derived only in the long constructor, so changing GameType later
 * leaves MatchFlag as it was.
 */
#include "records/web/match_request.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

const Quendra::JsonRecordInfo& MatchRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = MatchRequest;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.MatchRequest", JsonField("UserId", &R::UserId), JsonField("MatchFlag", &R::MatchFlag),
        JsonField("RoomId", &R::RoomId), JsonField("Cancelled", &R::Cancelled), JsonField("SubVersion", &R::SubVersion),
        JsonField("MainVersion", &R::MainVersion), JsonField("FirstTime", &R::FirstTime),
        JsonField("GameType", &R::GameType));
    return info;
}

// The game type takes the low four bits and must stay below 16, or it would run into the bet. Game
// type 2 with bet 3 gives 2 | 48 = 50.
MatchRequest::MatchRequest(std::string userId, QuendraService::GameType gameType, QuendraService::Bet bet,
                           std::int32_t roomId, bool cancelled, bool firstTime)
    : UserId(std::move(userId)),
      MatchFlag(static_cast<std::int32_t>(gameType) | (static_cast<std::int32_t>(bet) << 4)),
      RoomId(roomId),
      Cancelled(cancelled),
      SubVersion(34),
      MainVersion(1),
      FirstTime(firstTime),
      GameType(gameType) {}

std::string MatchRequest::ToString() const {
    return "UserId: " + UserId + ", MatchFlag: " + std::to_string(MatchFlag) + ", RoomId: " + std::to_string(RoomId);
}

} // namespace QuendraService
