/*
 * Lets code play the part of keyboard, mouse, touch screen and gamepad by building InputEvents and
 * passing them to Input::Enqueue. Each public call fills in an event through a small private
 * builder and queues it, so calls are applied in the order they were made. No state is kept here:
 * a key or finger stays down until its release is sent.
 */
#pragma once
#include "platform/input/input.h"

namespace Quendra {

// A scripted device for tests and demos: each call queues the events a real device would send; they
// take effect at the next Input::BeginFrame.
class ScriptedInput {
public:
    // Sends no typed text, so Input::TypesText stays false unless another source delivers some.
    static void PressKey(KeyCode key) { Send(Key(InputEvent::Kind::KeyDown, key)); }
    static void ReleaseKey(KeyCode key) { Send(Key(InputEvent::Kind::KeyUp, key)); }
    static void MoveMouse(Vector2 position) { Send(Pointer(InputEvent::Kind::MouseMove, 0, position)); }
    // Carries no position: the press lands wherever the last MoveMouse put the pointer, so move
    // first.
    static void PressMouse(int button) { Send(Pointer(InputEvent::Kind::MouseButtonDown, button, {})); }
    static void ReleaseMouse(int button) { Send(Pointer(InputEvent::Kind::MouseButtonUp, button, {})); }
    static void Scroll(float steps) {
        InputEvent e = Of(InputEvent::Kind::MouseWheel);
        e.Delta = {0, steps};
        Send(e);
    }
    // Use finger ids other than -1, which Input gives to the finger simulated by the mouse.
    static void TouchDown(int finger, Vector2 position) {
        Send(Pointer(InputEvent::Kind::TouchDown, finger, position));
    }
    static void TouchMove(int finger, Vector2 position) {
        Send(Pointer(InputEvent::Kind::TouchMove, finger, position));
    }
    static void TouchUp(int finger, Vector2 position) { Send(Pointer(InputEvent::Kind::TouchUp, finger, position)); }
    static void ConnectGamepad() { Send(Of(InputEvent::Kind::GamepadConnected)); }
    static void PressButton(GamepadButton b) { Send(Pad(InputEvent::Kind::GamepadButtonDown, b)); }
    static void ReleaseButton(GamepadButton b) { Send(Pad(InputEvent::Kind::GamepadButtonUp, b)); }
    // Input clamps the value to -1..1 when it applies the event.
    static void MoveAxis(GamepadAxis axis, float value) {
        InputEvent e = Of(InputEvent::Kind::GamepadAxisMove);
        e.Axis = axis;
        e.Value = value;
        Send(e);
    }

private:
    static void Send(const InputEvent& e) { Input::Enqueue(e); }
    static InputEvent Of(InputEvent::Kind kind) {
        InputEvent e;
        e.Type = kind;
        return e;
    }
    static InputEvent Key(InputEvent::Kind kind, KeyCode key) {
        InputEvent e = Of(kind);
        e.Key = key;
        return e;
    }
    static InputEvent Pointer(InputEvent::Kind kind, int index, Vector2 position) {
        InputEvent e = Of(kind);
        e.Index = index;
        e.Position = position;
        return e;
    }
    static InputEvent Pad(InputEvent::Kind kind, GamepadButton b) {
        InputEvent e = Of(kind);
        e.Button = b;
        return e;
    }
};

} // namespace Quendra
