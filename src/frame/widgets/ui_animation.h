#pragma once
#include "platform/engine/behaviour.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"

namespace Quendra {

// Spins an icon about z by -Speed degrees each frame (a per-frame step, not scaled by frame time).
// One rotation runs at a time; it ends with the object.
class UIAnimation : public Behaviour {
public:
    UIAnimation() = default;
    UIAnimation(const UIAnimation& other)
        : Behaviour(other), AnimatedObject(other.AnimatedObject), Speed(other.Speed) {}

    Ref<Transform> AnimatedObject;
    float Speed = 1.0f;

    void StartRotateAnimation();
    void StopRotateAnimation();
    bool IsRotating() const { return mRotation.IsRunning(); }

private:
    Routine Rotate();
    Coroutine mRotation;
};

} // namespace Quendra
