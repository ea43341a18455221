#pragma once
#include "web/records/bet.h"
#include "web/records/game_type.h"
#include "web/records/platform.h"
#include "web/records/player_online_state.h"
#include "web/records/publisher.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The online state the keep-alive sends ("realtime/pingserver/").
struct OnlinePlayersRequest {
    std::optional<QuendraService::GameType> GameType;
    std::optional<QuendraService::Bet> Bet;
    QuendraService::PlayerOnlineState PlayerOnlineState{};
    QuendraService::Platform Platform{};
    QuendraService::Publisher Publisher{};

    OnlinePlayersRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
