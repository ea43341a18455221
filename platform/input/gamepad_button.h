#pragma once

namespace Quendra {

// Buttons of a standard gamepad (South is A on most pads).
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    Start,
    Back,
    Guide,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

} // namespace Quendra
