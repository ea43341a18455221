#pragma once

namespace Quendra {

// Analogue controls of a standard gamepad: sticks in -1..1 (y up positive), triggers in 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

} // namespace Quendra
