#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The game played on the table.
#define QUENDRA_GAME_TYPE_MEMBERS(X)                                 \
    X(EightBall, 0)                                                  \
    X(Snooker, 1)                                                    \
    X(Carom, 2)                                                      \
    X(NineBall, 3)                                                   \
    X(ThreeCushion, 4)                                               \
    X(PowerSnooker, 5)                                               \
    /* Not a table: "every game type" in the statistics requests. */ \
    X(GameTypeMax, 6)
enum class GameType : std::int32_t { QUENDRA_GAME_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of GameType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(GameType, QUENDRA_GAME_TYPE_MEMBERS)
#undef QUENDRA_GAME_TYPE_MEMBERS

} // namespace QuendraService
