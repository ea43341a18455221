#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Foul of an eight-ball shot. Values from the peer outside the members are kept unchanged.
#define QUENDRA_EIGHT_BALL_FOUL_MEMBERS(X) \
    X(NO_FAUL, 0)                          \
    X(HIT_BALL8, 1)                        \
    X(HIT_OTHER, 2)                        \
    X(HIT_NONE, 3)                         \
    X(CUEBALL_POCKETED, 4)                 \
    X(JUMP_OFF_TABLE, 5)                   \
    X(HIT_RAIL_NONE, 6)                    \
    X(HIT_RAIL_BREAK, 7)                   \
    X(BREAK_FAUL, 8)                       \
    X(BREAK_EIGHTBALL_POCKETED, 9)
enum class EightBallFoul : std::int32_t { QUENDRA_EIGHT_BALL_FOUL_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(EightBallFoul, QUENDRA_EIGHT_BALL_FOUL_MEMBERS)
#undef QUENDRA_EIGHT_BALL_FOUL_MEMBERS

} // namespace QuendraNetwork
