/*
 * Rebuilds both curves from scratch with a key every five degrees.
 */
#include "opponents/physics_curves.h"

#include <cmath>
#include "platform/core/mathf.h"

namespace Quendra {

void PhysicsCurves::SetIdealCurves() {
    BallDirectionAfterHighVelocityCollision = AnimationCurve{};
    BallDirectionAfterLowVelocityCollision = AnimationCurve{};
    for (int c = 0; c <= 90; c += 5) {
        const float a = static_cast<float>(c) * Mathf::Deg2Rad;
        const float s = std::sin(a), k = std::cos(a);
        // A full hit has no sideways motion left, hence 0 there instead of 90.
        BallDirectionAfterHighVelocityCollision.AddKey(static_cast<float>(c), c == 0 ? 0.0f : 90.0f - static_cast<float>(c));
        // At 45 degrees this is atan2(0.5, 0.9), about 29 degrees.
        BallDirectionAfterLowVelocityCollision.AddKey(static_cast<float>(c), std::atan2(s * k, s * s + 0.4f) * Mathf::Rad2Deg);
    }
}

} // namespace Quendra
