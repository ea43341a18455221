#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>

namespace Quendra {

// A controller button whose hint picture can be shown next to a control; sprites are named after these.
#define QUENDRA_HOT_KEY_MEMBERS(X) \
    X(None, 0)                     \
    X(Submit, 1)                   \
    X(Back, 2)                     \
    X(Option, 3)                   \
    X(Info, 4)                     \
    X(DpadUp, 5)                   \
    X(DpadDown, 6)                 \
    X(DpadLeft, 7)                 \
    X(DpadRight, 8)                \
    X(RightShoulder, 9)            \
    X(LeftShoulder, 10)            \
    X(RightTrigger, 11)            \
    X(LeftTrigger, 12)             \
    X(RightThumbstickButton, 13)   \
    X(LeftThumbstickButton, 14)    \
    X(RightThumbstick, 15)         \
    X(LeftThumbstick, 16)          \
    X(Menu, 17)                    \
    X(Other, 18)
enum class HotKey : int { QUENDRA_HOT_KEY_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of HotKey by name, the names of their sprites.
QUENDRA_ENUM_ENTRIES(HotKey, QUENDRA_HOT_KEY_MEMBERS)
#undef QUENDRA_HOT_KEY_MEMBERS

} // namespace Quendra
