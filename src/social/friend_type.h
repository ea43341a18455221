#pragma once

namespace Quendra {

// The state a friend row shows, from the relation kind and the online state.
enum class FriendType : int {
    FriendRequest = 0,
    OfflineFriend = 1,
    OnlineFriend = 2,
    BusyFriend = 3,
    FriendTypeMax = 4
};

} // namespace Quendra
