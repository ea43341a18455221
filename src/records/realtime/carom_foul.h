#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Foul of a carom or three-cushion shot. Values from the peer outside the members are kept unchanged.
#define QUENDRA_CAROM_FOUL_MEMBERS(X) \
    X(NoFoul, 0)                      \
    X(OpponentCueBallHit, 1)          \
    X(JumpOffTable, 2)
enum class CaromFoul : std::int32_t { QUENDRA_CAROM_FOUL_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(CaromFoul, QUENDRA_CAROM_FOUL_MEMBERS)
#undef QUENDRA_CAROM_FOUL_MEMBERS

} // namespace QuendraNetwork
