#pragma once
#include "platform/engine/ref.h"

namespace Quendra {

class Transform;

// One candidate of a computer shot: an object ball, the target collider of its pocket (none for a plain
// strike of the ball) and the cut angle in degrees.
struct AgentTargetData {
    Ref<Transform> Ball;
    Ref<Transform> Pocket;
    float ShotAngle = 0.0f;

    AgentTargetData() = default;
    AgentTargetData(Transform* ball, Transform* pocket, float shotAngle)
        : Ball(ball), Pocket(pocket), ShotAngle(shotAngle) {}
};

} // namespace Quendra
