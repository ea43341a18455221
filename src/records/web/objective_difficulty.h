#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Difficulty of a mission.
#define QUENDRA_OBJECTIVE_DIFFICULTY_MEMBERS(X) \
    X(Easy, 1)                                  \
    X(Medium, 2)                                \
    X(Hard, 3)
enum class ObjectiveDifficulty : std::uint8_t { QUENDRA_OBJECTIVE_DIFFICULTY_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ObjectiveDifficulty by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ObjectiveDifficulty, QUENDRA_OBJECTIVE_DIFFICULTY_MEMBERS)
#undef QUENDRA_OBJECTIVE_DIFFICULTY_MEMBERS

} // namespace QuendraService
