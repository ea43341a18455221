#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/vector2.h"
#include "platform/input/gamepad_axis.h"
#include "platform/input/gamepad_button.h"
#include "platform/input/input_event.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

namespace Quendra {

class Engine;

// The game's view of keyboard, mouse, touch and gamepad. Events are queued (Enqueue, from SDL or a
// scripted device) and applied by BeginFrame at the start of each frame; "Down"/"Up" queries are true for
// the frame in which the change was applied. The "ThisFixedStep" queries report a press once, in the first
// fixed step after it (BeginFixedStep moves pending presses in), so FixedUpdate code neither misses nor
// repeats one. Named buttons: "Submit", "Cancel", "Option", "Info", "L1", "R1", "L3", "R3", "Menu", "Back",
// "DPadUp", "DPadDown", "DPadLeft", "DPadRight". Named axes: "Horizontal", "Vertical",
// "HorizontalForMacro", "VerticalForMacro", "Zoom", "Mouse X", "Mouse Y", "Mouse ScrollWheel".
// Unknown names read as not pressed / 0 (logged once). Main thread only.
class Input {
public:
    // Runs BeginFrame at the engine's frame start and BeginFixedStep at each fixed step's start (headless
    // runs and tests; the window attaches it after its event pump). Attaching again moves it; Detach stops it.
    static void AttachTo(Engine& engine);
    static void Detach();
    // Queues an event for the next BeginFrame.
    static void Enqueue(const InputEvent& event);
    // Applies queued events: the frame's down/up sets, touch phases and deltas.
    static void BeginFrame();
    // Moves presses not yet seen by a fixed step into the fixed-step sets.
    static void BeginFixedStep();
    // Forgets all state and queued events (tests, scene resets).
    static void Reset();
    // The screen size in pixels, for touch positions and the pointer's range.
    static void SetScreenSize(int width, int height);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    // Every key press of this frame in the order they came, a key pressed twice listed twice.
    static const std::vector<KeyCode>& KeysPressedThisFrame();
    // The text typed this frame (UTF-8), once the device has delivered typed text at all; before that (a
    // scripted device that only presses keys) TypesText is false and the keys stand for the text.
    static const std::string& TextTypedThisFrame();
    static bool TypesText();
    static bool GetKeyUp(KeyCode key);
    static bool GetKeyDownThisFixedStep(KeyCode key);
    static bool AnyKeyDown();

    // Mouse buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButtonDownThisFixedStep(int button);
    static Vector2 MousePosition();
    // Wheel movement this frame (y up).
    static Vector2 MouseScrollDelta();
    static bool MousePresent();

    static int TouchCount();
    // The touch at `index` (0..TouchCount()-1); out of range gives a default touch (logged).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // Change of the distance between the first two touches this frame, in pixels (0 without two touches).
    static float PinchDelta();
    // Mouse button 0 also acts as finger 0 when no real touch is down (desktop play of touch controls).
    static void SetMouseSimulatesTouch(bool on);

    // The primary pointer: the first touch, else the left mouse button.
    static bool PrimaryPointerHeld();
    static bool PrimaryPointerDown();
    static bool PrimaryPointerUp();
    static bool PrimaryPointerDownThisFixedStep();
    static Vector2 PrimaryPointerPosition();

    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static float GetGamepadAxis(GamepadAxis axis);
    static bool GamepadConnected();

    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static bool GetButtonDownThisFixedStep(std::string_view name);
    // A named axis with a small dead zone, -1..1 (mouse axes: pixels moved this frame times 0.1).
    static float GetAxis(std::string_view name);
    // The same without the dead zone.
    static float GetAxisRaw(std::string_view name);
};

} // namespace Quendra
