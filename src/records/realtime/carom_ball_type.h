#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// The three carom balls. Values from the peer outside the members are kept unchanged.
#define QUENDRA_CAROM_BALL_TYPE_MEMBERS(X) \
    X(White, 0)                            \
    X(Yellow, 1)                           \
    X(Red, 2)                              \
    X(None, 3)
enum class CaromBallType : std::int32_t { QUENDRA_CAROM_BALL_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(CaromBallType, QUENDRA_CAROM_BALL_TYPE_MEMBERS)
#undef QUENDRA_CAROM_BALL_TYPE_MEMBERS

} // namespace QuendraNetwork
