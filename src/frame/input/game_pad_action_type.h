#pragma once

namespace Quendra {

// The gamepad inputs a panel or item can map to actions.
enum class GamePadActionType : int {
    Submit = 0,
    Cancel = 1,
    Option = 2,
    Info = 3,
    L1 = 4,
    R1 = 5,
    L3 = 6,
    R3 = 7,
    DPadRight = 8,
    DPadLeft = 9,
    DPadUp = 10,
    DPadDown = 11,
    Menu = 12,
    R_X1 = 13,
    R_X0 = 14,
};

} // namespace Quendra
