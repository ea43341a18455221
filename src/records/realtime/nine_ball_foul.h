#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Foul of a nine-ball shot. Values from the peer outside the members are kept unchanged.
#define QUENDRA_NINE_BALL_FOUL_MEMBERS(X) \
    X(NoFoul, 0)                          \
    X(HitNone, 1)                         \
    X(HitRailBreak, 2)                    \
    X(HitRailNone, 3)                     \
    X(CueBallPocketed, 4)                 \
    X(JumpOffTable, 5)                    \
    X(WrongBallFirst, 6)
enum class NineBallFoul : std::int32_t { QUENDRA_NINE_BALL_FOUL_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(NineBallFoul, QUENDRA_NINE_BALL_FOUL_MEMBERS)
#undef QUENDRA_NINE_BALL_FOUL_MEMBERS

} // namespace QuendraNetwork
