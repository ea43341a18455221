#pragma once
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/bounds.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Transform;

// Keeps the side camera turned to its target: snaps once, then follows smoothly each physics step.
class LookAt : public KorvelBehaviour {
public:
    Ref<Transform> Target;
    float Speed = 2.0f;
    float Height = 0.0f;
    bool CameraLerpActive = false;
    // Where the target is followed: a target outside it (a cue ball in hand, waiting off the table) is
    // not, and the camera looks at the area's centre instead.
    std::optional<Bounds> FollowArea;
    // The share of the target's way from the area's centre that the camera follows: 1 looks straight at
    // the target; less keeps a wide area in view while the camera still turns with the play.
    float FollowShare = 1.0f;

    // Turns to the target at once; the next physics step snaps again.
    void ImmediateLook();
    // Places the camera at `position` raised by Height.
    void SetPosition(Vector3 position);
    void FixedUpdate() override;

private:
    bool AimPoint(Vector3& point) const;
};

} // namespace Quendra
