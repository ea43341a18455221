#pragma once
#include <cstdint>

namespace Quendra {

// How an object is shown in tools and whether it is saved. The engine keeps the flag for the code that
// asks; the game has no editor, so "hidden" objects are otherwise ordinary.
enum class HideFlags : std::uint8_t {
    None = 0,
    HideInHierarchy = 1,
    DontSave = 2,
    HideAndDontSave = 3,
};

} // namespace Quendra
