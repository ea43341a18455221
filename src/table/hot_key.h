#pragma once

namespace Quendra {

// A controller button whose hint picture can be shown next to a control; sprites are named after these.
enum class HotKey {
    None = 0,
    Submit = 1,
    Back = 2,
    Option = 3,
    Info = 4,
    DpadUp = 5,
    DpadDown = 6,
    DpadLeft = 7,
    DpadRight = 8,
    RightShoulder = 9,
    LeftShoulder = 10,
    RightTrigger = 11,
    LeftTrigger = 12,
    RightThumbstickButton = 13,
    LeftThumbstickButton = 14,
    RightThumbstick = 15,
    LeftThumbstick = 16,
    Menu = 17,
    Other = 18,
};

} // namespace Quendra
