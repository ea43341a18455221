#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Penalty class of a snooker foul; the number is the penalty in points. Values from the peer outside the members are kept unchanged.
#define QUENDRA_SNOOKER_PENALTY_TYPE_MEMBERS(X) \
    X(None, 0)                                  \
    X(Default, 4)                               \
    X(Blue, 5)                                  \
    X(Pink, 6)                                  \
    X(Black, 7)
enum class SnookerPenaltyType : std::int32_t { QUENDRA_SNOOKER_PENALTY_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(SnookerPenaltyType, QUENDRA_SNOOKER_PENALTY_TYPE_MEMBERS)
#undef QUENDRA_SNOOKER_PENALTY_TYPE_MEMBERS

} // namespace QuendraNetwork
