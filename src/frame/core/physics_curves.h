#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/animation_curve.h"

namespace Quendra {

// Two tuning curves that come with the scene object, evaluated at a collision angle; the three-cushion
// computer opponent reads them from the object it sits on.
class PhysicsCurves : public KorvelBehaviour {
public:
    AnimationCurve BallDirectionAfterHighVelocityCollision;
    AnimationCurve BallDirectionAfterLowVelocityCollision;
};

} // namespace Quendra
