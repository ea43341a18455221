#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The outcome of a game (no member has the value 2).
#define QUENDRA_GAME_RESULT_TYPE_MEMBERS(X) \
    X(Player1Win, 0)                        \
    X(Player2Win, 1)                        \
    X(Undefined, 3)
enum class GameResultType : std::int32_t { QUENDRA_GAME_RESULT_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of GameResultType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(GameResultType, QUENDRA_GAME_RESULT_TYPE_MEMBERS)
#undef QUENDRA_GAME_RESULT_TYPE_MEMBERS

} // namespace QuendraService
