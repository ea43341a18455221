#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// State of a mission.
enum class ObjectiveState : std::uint8_t {
    InProgress = 0,
    Completed = 1,
    Claimed = 2,
    Replaced = 3,
};

// The members of ObjectiveState by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ObjectiveState) {
    return std::to_array<Quendra::JsonEnumEntry<ObjectiveState>>({
        {ObjectiveState::InProgress, "InProgress"},
        {ObjectiveState::Completed, "Completed"},
        {ObjectiveState::Claimed, "Claimed"},
        {ObjectiveState::Replaced, "Replaced"},
    });
}

} // namespace QuendraService
