#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Ball group of eight-ball. Values from the peer outside the members are kept unchanged.
#define QUENDRA_EIGHT_BALL_TYPE_MEMBERS(X) \
    X(None, 0)                             \
    X(Solids, 1)                           \
    X(Stripes, 2)                          \
    X(Ball_8, 3)
enum class EightBallType : std::int32_t { QUENDRA_EIGHT_BALL_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(EightBallType, QUENDRA_EIGHT_BALL_TYPE_MEMBERS)
#undef QUENDRA_EIGHT_BALL_TYPE_MEMBERS

} // namespace QuendraNetwork
