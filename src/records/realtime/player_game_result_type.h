#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// The current player's result once a shot decided the game. Values from the peer outside the members are kept unchanged.
#define QUENDRA_PLAYER_GAME_RESULT_TYPE_MEMBERS(X) \
    X(Win, 0)                                      \
    X(Lost, 1)                                     \
    X(NoResult, 2)
enum class PlayerGameResultType : std::int32_t { QUENDRA_PLAYER_GAME_RESULT_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(PlayerGameResultType, QUENDRA_PLAYER_GAME_RESULT_TYPE_MEMBERS)
#undef QUENDRA_PLAYER_GAME_RESULT_TYPE_MEMBERS

} // namespace QuendraNetwork
