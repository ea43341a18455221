#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Tutorial modules completed or skipped (bit flags).
#define QUENDRA_TUTORIAL_STATE_MEMBERS(X) \
    X(Completed, 1)                       \
    X(SkippedAll, 2)                      \
    X(Module1, 4)                         \
    X(Module2, 8)                         \
    X(Module3, 16)                        \
    X(Module4, 32)                        \
    X(Module5, 64)                        \
    X(Module6, 128)
enum class TutorialState : std::int32_t { QUENDRA_TUTORIAL_STATE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of TutorialState by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(TutorialState, QUENDRA_TUTORIAL_STATE_MEMBERS)
#undef QUENDRA_TUTORIAL_STATE_MEMBERS

constexpr bool JsonEnumIsFlags(TutorialState) { return true; }

} // namespace QuendraService
