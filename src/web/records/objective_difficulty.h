#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Difficulty of a mission.
enum class ObjectiveDifficulty : std::uint8_t {
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

// The members of ObjectiveDifficulty by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ObjectiveDifficulty) {
    return std::to_array<Quendra::JsonEnumEntry<ObjectiveDifficulty>>({
        {ObjectiveDifficulty::Easy, "Easy"},
        {ObjectiveDifficulty::Medium, "Medium"},
        {ObjectiveDifficulty::Hard, "Hard"},
    });
}

} // namespace QuendraService
