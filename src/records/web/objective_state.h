#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// State of a mission.
#define QUENDRA_OBJECTIVE_STATE_MEMBERS(X) \
    X(InProgress, 0)                       \
    X(Completed, 1)                        \
    X(Claimed, 2)                          \
    X(Replaced, 3)
enum class ObjectiveState : std::uint8_t { QUENDRA_OBJECTIVE_STATE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ObjectiveState by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ObjectiveState, QUENDRA_OBJECTIVE_STATE_MEMBERS)
#undef QUENDRA_OBJECTIVE_STATE_MEMBERS

} // namespace QuendraService
