#pragma once
#include "platform/json/guid.h"
#include "records/web/bet.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"

#include <cstdint>
#include <memory>
#include <string>

namespace QuendraService {

struct UserData;

// The match the lobby hands to the match scene (in memory only, never sent). The profiles are shared with
// their owners, so the player's User is the session's own profile.
struct MatchData {
    std::shared_ptr<QuendraService::UserData> User;
    // None for practice, solo challenge and tutorial.
    std::shared_ptr<QuendraService::UserData> Opponent;
    QuendraService::GameType GameType{};
    QuendraService::MatchType MatchType{};
    QuendraService::Bet Bet{};
    // None (empty) for local matches.
    std::string ServerAddress;
    std::int32_t TcpPort = 0;
    std::string ServerIdentifier;
    std::string Password;
    Quendra::Guid MatchId;
    std::int32_t WebSocketPort = 0;
    bool PlayingWithFriend = false;

    MatchData(std::shared_ptr<QuendraService::UserData> user, std::shared_ptr<QuendraService::UserData> opponent,
              std::string serverAddress, std::int32_t tcpPort, std::string serverIdentifier, std::string password,
              QuendraService::GameType gameType, QuendraService::MatchType matchType, QuendraService::Bet bet,
              Quendra::Guid matchId, std::int32_t webSocketPort, bool playingWithFriend);

    // "GameType: {0}, Bet: {1}, Address: {2}, TcpPort: {3}, UserId: {4}, OpponentId: {5}, WebSocketPort: {6}" with the
    // enum names; never the password.
    std::string ToString() const;
};

} // namespace QuendraService
