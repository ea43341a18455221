/*
 * Fills a MatchData from its parts and renders it as one line of text. The header only
 * forward-declares UserData, so user_data.h is needed here to read UserId.
 */
#include "records/web/match_data.h"

#include "records/web/user_data.h"

#include <utility>

namespace QuendraService {

// The parameters put the server details before the game type, unlike the members, so match
// arguments to this list and not to the struct. Strings and profile pointers are moved in.
MatchData::MatchData(std::shared_ptr<QuendraService::UserData> user, std::shared_ptr<QuendraService::UserData> opponent,
                     std::string serverAddress, std::int32_t tcpPort, std::string serverIdentifier,
                     std::string password, QuendraService::GameType gameType, QuendraService::MatchType matchType,
                     QuendraService::Bet bet, Quendra::Guid matchId, std::int32_t webSocketPort, bool playingWithFriend)
    : User(std::move(user)),
      Opponent(std::move(opponent)),
      GameType(gameType),
      MatchType(matchType),
      Bet(bet),
      ServerAddress(std::move(serverAddress)),
      TcpPort(tcpPort),
      ServerIdentifier(std::move(serverIdentifier)),
      Password(std::move(password)),
      MatchId(matchId),
      WebSocketPort(webSocketPort),
      PlayingWithFriend(playingWithFriend) {}

std::string MatchData::ToString() const {
    // Either profile may be null, as Opponent is in practice; its id then prints as empty text.
    const auto idOf = [](const std::shared_ptr<QuendraService::UserData>& profile) {
        return profile ? profile->UserId : std::string();
    };
    return "GameType: " + std::string(Quendra::EnumName(GameType)) + ", Bet: " + std::string(Quendra::EnumName(Bet)) +
           ", Address: " + ServerAddress + ", TcpPort: " + std::to_string(TcpPort) + ", UserId: " + idOf(User) +
           ", OpponentId: " + idOf(Opponent) + ", WebSocketPort: " + std::to_string(WebSocketPort);
}

} // namespace QuendraService
