#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The session's online state, sent by the keep-alive.
#define QUENDRA_PLAYER_ONLINE_STATE_MEMBERS(X) \
    X(Offline, 1)                              \
    X(Available, 2)                            \
    X(Busy, 3)
enum class PlayerOnlineState : std::uint8_t { QUENDRA_PLAYER_ONLINE_STATE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of PlayerOnlineState by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(PlayerOnlineState, QUENDRA_PLAYER_ONLINE_STATE_MEMBERS)
#undef QUENDRA_PLAYER_ONLINE_STATE_MEMBERS

} // namespace QuendraService
