#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Foul of a snooker turn. Values from the peer outside the members are kept unchanged.
#define QUENDRA_SNOOKER_FOUL_TYPE_MEMBERS(X) \
    X(NoFoul, 0)                             \
    X(TimeUp, 1)                             \
    X(HitNone, 2)                            \
    X(HitWrong, 3)                           \
    X(WrongPocketed, 4)                      \
    X(OtherJumpOff, 5)                       \
    X(CueBallPocketed, 6)                    \
    X(CueBallJumpOff, 7)
enum class SnookerFoulType : std::int32_t { QUENDRA_SNOOKER_FOUL_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(SnookerFoulType, QUENDRA_SNOOKER_FOUL_TYPE_MEMBERS)
#undef QUENDRA_SNOOKER_FOUL_TYPE_MEMBERS

} // namespace QuendraNetwork
