#pragma once
#include "platform/core/vector3.h"

namespace Quendra {

// The state of one ball that the billiards responses change: velocity and angular velocity in world
// units, with the ball's radius (units) and mass (kg).
struct BallMotion {
    Vector3 Velocity;
    Vector3 AngularVelocity;
    float Radius = 0.28575f;
    float Mass = 0.17f;
};

} // namespace Quendra
