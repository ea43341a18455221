#pragma once
#include "platform/engine/behaviour.h"
#include "platform/ui/ui_input_state.h"

namespace Quendra {
class GameObject;
}

namespace Quendra::UI {

// Turns devices into the event system's frame of input. Sits on the event system's object; subclasses
// read other devices or react to pointer movement (the gamepad modules do).
class BaseInputModule : public Behaviour {
public:
    // The input of the current frame.
    virtual UIInputState GatherInput() = 0;
    // Called after the pointer moved, with the object now under it (or nullptr).
    virtual void OnPointerMove(GameObject* pointerOver) {}
};

} // namespace Quendra::UI
