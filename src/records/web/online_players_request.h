#pragma once
#include "records/web/bet.h"
#include "records/web/game_type.h"
#include "records/web/platform.h"
#include "records/web/player_online_state.h"
#include "records/web/publisher.h"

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
