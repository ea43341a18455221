/*
 * Names the JSON keys of the match-making reply and renders a short text form of it. A
 * default-built reply has Status MatchNotFound, so it does not pass for a found match before
 * Status is set.
 */
#include "records/web/match_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& MatchResponse::JsonInfo() {
    using Quendra::JsonField;
    using R = MatchResponse;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.MatchResponse", JsonField("ServerAddress", &R::ServerAddress),
        JsonField("TcpPort", &R::TcpPort), JsonField("ServerIdentifier", &R::ServerIdentifier),
        JsonField("ServerPassword", &R::ServerPassword), JsonField("Bet", &R::Bet),
        JsonField("MatchType", &R::MatchType), JsonField("GameType", &R::GameType), JsonField("Opponent", &R::Opponent),
        JsonField("Status", &R::Status), JsonField("MatchId", &R::MatchId),
        JsonField("WebSocketPort", &R::WebSocketPort), JsonField("PlayingWithFriend", &R::PlayingWithFriend));
    return info;
}

// An opponent shows only as a fixed type name, so no profile data enters the text; without one
// that part is empty.
std::string MatchResponse::ToString() const {
    return "Opponent: " + std::string(Opponent ? "QuendraService.UserData" : "") + "ServerAddress: " + ServerAddress +
           "TcpPort: " + std::to_string(TcpPort) + "WebSocketPort: " + std::to_string(WebSocketPort);
}

} // namespace QuendraService
