#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Tutorial modules completed or skipped (bit flags).
enum class TutorialState : std::int32_t {
    Completed = 1,
    SkippedAll = 2,
    Module1 = 4,
    Module2 = 8,
    Module3 = 16,
    Module4 = 32,
    Module5 = 64,
    Module6 = 128,
};

// The members of TutorialState by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(TutorialState) {
    return std::to_array<Quendra::JsonEnumEntry<TutorialState>>({
        {TutorialState::Completed, "Completed"},
        {TutorialState::SkippedAll, "SkippedAll"},
        {TutorialState::Module1, "Module1"},
        {TutorialState::Module2, "Module2"},
        {TutorialState::Module3, "Module3"},
        {TutorialState::Module4, "Module4"},
        {TutorialState::Module5, "Module5"},
        {TutorialState::Module6, "Module6"},
    });
}

constexpr bool JsonEnumIsFlags(TutorialState) { return true; }

} // namespace QuendraService
