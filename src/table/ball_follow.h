#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Rigidbody;

// A chase camera for one ball: while the ball moves the camera turns, at RotationSpeed, to look along the
// ball's course, and it stays at FollowDistance (in its own frame) from the ball. Main thread.
class BallFollow : public KorvelBehaviour {
public:
    Ref<Rigidbody> Target;
    Vector3 FollowDistance{0.0f, 1.0f, -3.0f};
    float RotationSpeed = 2.0f;

    // Looks along the ball's course at once (a ball at rest leaves the camera turned as it is).
    void ImmediateLook();

protected:
    void LateUpdate() override;
};

} // namespace Quendra
