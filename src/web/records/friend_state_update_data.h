#pragma once
#include "web/records/player_online_state.h"

#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A friend's new online state.
struct FriendStateUpdateData {
    std::string UserId;
    QuendraService::PlayerOnlineState CurrentState{};

    FriendStateUpdateData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
