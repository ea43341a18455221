#pragma once
#include <string>

#include "platform/core/vector2.h"
#include "platform/input/gamepad_axis.h"
#include "platform/input/gamepad_button.h"
#include "platform/input/key_code.h"

namespace Quendra {

// One input change, from the SDL translation or a scripted device; Input applies queued events at the
// start of the next frame. Positions are pixels from the bottom-left of the screen.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseButtonDown,
        MouseButtonUp,
        MouseWheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMove,
        GamepadConnected,
        GamepadDisconnected,
        // Text the keyboard typed, as the system's layout and input method made it (UTF-8 in Text).
        TextTyped,
    };
    Kind Type = Kind::KeyDown;
    KeyCode Key = KeyCode::None;
    // Mouse button (0 left, 1 right, 2 middle) or finger id.
    int Index = 0;
    Vector2 Position;
    // Wheel steps (y up) for MouseWheel.
    Vector2 Delta;
    GamepadButton Button = GamepadButton::South;
    GamepadAxis Axis = GamepadAxis::LeftX;
    // Axis value, -1..1 (triggers 0..1).
    float Value = 0.0f;
    std::string Text;
};

} // namespace Quendra
