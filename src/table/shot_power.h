#pragma once
#include "platform/physics/physics_settings.h"

namespace Quendra {

// The strength of a shot in its two forms: the power bar's fill 0..1 (after the cue's curve) and the
// impulse the shot record carries. A full fill is the ball's mass at the fastest shot speed.
struct ShotPower {
    static constexpr float Impulse(float fill, float ballMass) {
        return fill * (ballMass * PhysicsSettings::kMaxShotSpeed);
    }
    static constexpr float MaxImpulse(float ballMass) { return Impulse(1.0f, ballMass); }
};

} // namespace Quendra
