#pragma once
#include "platform/json/guid.h"
#include "records/web/bet.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"
#include "records/web/response_code.h"
#include "records/web/user_data.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The match-making reply: the game server, the opponent and the match; also the duel answer's reply.
struct MatchResponse {
    std::string ServerAddress;
    std::int32_t TcpPort = 0;
    std::string ServerIdentifier;
    std::string ServerPassword;
    QuendraService::Bet Bet{};
    QuendraService::MatchType MatchType{};
    QuendraService::GameType GameType{};
    std::optional<QuendraService::UserData> Opponent;
    QuendraService::ResponseCode Status = QuendraService::ResponseCode::MatchNotFound;
    Quendra::Guid MatchId;
    std::int32_t WebSocketPort = 0;
    bool PlayingWithFriend = false;

    MatchResponse() = default;
    // The opponent's type name, the server address and both ports; never the join password.
    std::string ToString() const;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
