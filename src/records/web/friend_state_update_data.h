#pragma once
#include "records/web/player_online_state.h"

#include <cstdint>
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

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
