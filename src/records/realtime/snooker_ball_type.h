#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Kind of a snooker ball; the number is also its value in points. Values from the peer outside the members are kept unchanged.
#define QUENDRA_SNOOKER_BALL_TYPE_MEMBERS(X) \
    X(None, 0)                               \
    X(Red, 1)                                \
    X(Yellow, 2)                             \
    X(Green, 3)                              \
    X(Brown, 4)                              \
    X(Blue, 5)                               \
    X(Pink, 6)                               \
    X(Black, 7)
enum class SnookerBallType : std::int32_t { QUENDRA_SNOOKER_BALL_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(SnookerBallType, QUENDRA_SNOOKER_BALL_TYPE_MEMBERS)
#undef QUENDRA_SNOOKER_BALL_TYPE_MEMBERS

} // namespace QuendraNetwork
