#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/animation_curve.h"

namespace Quendra {

// The turn (degrees) of the cue ball's direction after it strikes an object ball, by the contact angle
// (0 full in the face), for a fast (stunned) and a slow (rolling) cue ball. The three-cushion opponent
// follows its simulated paths with them.
class PhysicsCurves : public KorvelBehaviour {
public:
    AnimationCurve BallDirectionAfterHighVelocityCollision;
    AnimationCurve BallDirectionAfterLowVelocityCollision;

    // The curves of an ideal ball: a stunned ball leaves at right angles to the object ball's line, a
    // rolling one by the natural angle of a rolling ball.
    void SetIdealCurves();
};

} // namespace Quendra
