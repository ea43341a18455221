#include "platform/physics/billiards_responses.h"
#include <algorithm>
#include <cmath>
#include "platform/physics/physics_settings.h"

namespace Quendra {

namespace {

// Applies an impulse j at offset r from the ball's centre.
void ApplyImpulse(BallMotion& b, Vector3 j, Vector3 r) {
    b.Velocity += j / b.Mass;
    b.AngularVelocity += Vector3::Cross(r, j) / BilliardsResponses::Inertia(b);
}

Vector3 Tangential(Vector3 v, Vector3 n) { return v - n * Vector3::Dot(v, n); }

} // namespace

float BilliardsCoefficients::BallFriction(float slideSpeed) const {
    return BallFrictionA + BallFrictionB * std::exp(-BallFrictionC * slideSpeed);
}

float BilliardsResponses::ClothSpeedGain(const BallMotion& ball, Vector3 normal, float dt) const {
    const Vector3 v = Tangential(ball.Velocity, normal);
    const Vector3 slip = v + Vector3::Cross(ball.AngularVelocity, normal * -ball.Radius);
    if (slip.Magnitude() <= kTinySpeed || Vector3::Dot(v, slip) >= 0.0f) return 0.0f;
    return mCoefficients.ClothSliding * kG * dt;
}

void BilliardsResponses::ClothTilted(BallMotion& ball, Vector3 normal, float dt) const {
    const float R = ball.Radius;
    const Vector3 r = normal * -R; // centre to the cloth contact
    // Spin about the normal: the spinning friction torque.
    {
        const float spinDecel = 5.0f * mCoefficients.ClothSpinning * kG / (2.0f * R);
        const float wn = Vector3::Dot(ball.AngularVelocity, normal);
        const float reduced = std::max(0.0f, std::fabs(wn) - spinDecel * dt);
        ball.AngularVelocity += normal * (std::copysign(reduced, wn) - wn);
    }
    const Vector3 v = Tangential(ball.Velocity, normal);
    const Vector3 slip = v + Vector3::Cross(ball.AngularVelocity, r);
    const float slipSpeed = slip.Magnitude();
    float rollTime = dt;
    if (slipSpeed > kTinySpeed) {
        // The slip of a sphere shrinks at 7/2 mu g; stop it exactly when it would reverse in this step.
        const float slipDecel = 3.5f * mCoefficients.ClothSliding * kG;
        const float needed = slipSpeed / slipDecel;
        const float t = std::min(dt, needed);
        ApplyImpulse(ball, slip * (-ball.Mass * mCoefficients.ClothSliding * kG * t / slipSpeed), r);
        if (needed >= dt) return;
        rollTime = dt - t;
    }
    // Rolling: rolling resistance slows the ball; the spin about the cloth plane follows the speed.
    Vector3 rolling = Tangential(ball.Velocity, normal);
    const float speed = rolling.Magnitude();
    const float slowed = std::max(0.0f, speed - mCoefficients.ClothRolling * kG * rollTime);
    rolling = speed > kTinySpeed ? rolling * (slowed / speed) : Vector3{};
    ball.Velocity = rolling + normal * Vector3::Dot(ball.Velocity, normal);
    const float wn = Vector3::Dot(ball.AngularVelocity, normal);
    ball.AngularVelocity = Vector3::Cross(normal, rolling) / R + normal * wn;
}

void BilliardsResponses::ClothBackward(BallMotion& ball, Vector3 normal, float dt) const {
    const float R = ball.Radius;
    const Vector3 r = normal * -R;
    const float wn = Vector3::Dot(ball.AngularVelocity, normal);
    if (std::fabs(wn) > 0.0f)
        ball.AngularVelocity += normal * std::copysign(5.0f * mCoefficients.ClothSpinning * kG / (2.0f * R) * dt, wn);
    const Vector3 v = Tangential(ball.Velocity, normal);
    const Vector3 slip = v + Vector3::Cross(ball.AngularVelocity, r);
    const float slipSpeed = slip.Magnitude();
    if (slipSpeed > kTinySpeed) {
        // Sliding friction keeps the slip's direction, so running it backwards is exact.
        ApplyImpulse(ball, slip * (ball.Mass * mCoefficients.ClothSliding * kG * dt / slipSpeed), r);
        return;
    }
    const float speed = v.Magnitude();
    if (speed <= kTinySpeed) return;
    const Vector3 rolling = v * ((speed + mCoefficients.ClothRolling * kG * dt) / speed);
    ball.Velocity = rolling + normal * Vector3::Dot(ball.Velocity, normal);
    ball.AngularVelocity = Vector3::Cross(normal, rolling) / R + normal * Vector3::Dot(ball.AngularVelocity, normal);
}

bool BilliardsResponses::BallBall(BallMotion& a, BallMotion& b, Vector3 n) const {
    const float approach = Vector3::Dot(a.Velocity - b.Velocity, n);
    if (approach <= 0.0f) return false;
    const float invMass = 1.0f / a.Mass + 1.0f / b.Mass;
    const float jn = (1.0f + mCoefficients.BallRestitution) * approach / invMass;
    const Vector3 ra = n * a.Radius;
    const Vector3 rb = n * -b.Radius;
    ApplyImpulse(a, n * -jn, ra);
    ApplyImpulse(b, n * jn, rb);
    // Friction at the contact from the slip before the collision (both balls' surface speeds).
    const Vector3 slip = Tangential(
        (a.Velocity + Vector3::Cross(a.AngularVelocity, ra)) - (b.Velocity + Vector3::Cross(b.AngularVelocity, rb)), n);
    const float slipSpeed = slip.Magnitude();
    if (slipSpeed > kTinySpeed) {
        // A tangential impulse j changes the slip by j (1/m + R^2/I) per ball, 7/(2m) for a sphere.
        const float invTangent = 3.5f * invMass;
        const float mu = mCoefficients.BallFriction(slipSpeed / PhysicsSettings::kUnitsPerMetre);
        const float jt = std::min(mu * jn, slipSpeed / invTangent);
        const Vector3 dir = slip / slipSpeed;
        ApplyImpulse(a, dir * -jt, ra);
        ApplyImpulse(b, dir * jt, rb);
    }
    return true;
}

bool BilliardsResponses::Surface(BallMotion& ball, Vector3 n, float restitution, float friction) const {
    const float vn = Vector3::Dot(ball.Velocity, n);
    if (vn >= 0.0f) return false;
    const Vector3 r = n * -ball.Radius;
    const float jn = -(1.0f + restitution) * vn * ball.Mass;
    const Vector3 slip = Tangential(ball.Velocity + Vector3::Cross(ball.AngularVelocity, r), n);
    ApplyImpulse(ball, n * jn, r);
    const float slipSpeed = slip.Magnitude();
    if (slipSpeed > kTinySpeed) {
        const float jt = std::min(friction * jn, slipSpeed * ball.Mass / 3.5f);
        ApplyImpulse(ball, slip * (-jt / slipSpeed), r);
    }
    return true;
}

bool BilliardsResponses::Cushion(BallMotion& ball, Vector3 normal, bool onCloth) const {
    Vector3 n = normal.Flattened();
    if (!onCloth || n.SqrMagnitude() < 0.25f) {
        return Surface(ball, normal, mCoefficients.CushionRestitution, mCoefficients.CushionFriction);
    }
    n.Normalize();
    // Han 2005 in the cushion's frame: x into the cushion, z up, y = z cross x.
    const Vector3 ex = -n;
    const Vector3 ez = Vector3::Up();
    const Vector3 ey = Vector3::Cross(ez, ex);
    const Vector3 v{Vector3::Dot(ball.Velocity, ex), Vector3::Dot(ball.Velocity, ey), Vector3::Dot(ball.Velocity, ez)};
    const Vector3 w{Vector3::Dot(ball.AngularVelocity, ex), Vector3::Dot(ball.AngularVelocity, ey),
                    Vector3::Dot(ball.AngularVelocity, ez)};
    if (v.x <= 0.0f) return false;
    const float R = ball.Radius;
    const float m = ball.Mass;
    const float e = mCoefficients.CushionRestitution;
    const float mu = mCoefficients.CushionFriction;
    const float sinT = std::clamp(2.0f * mCoefficients.CushionHeight - 1.0f, -1.0f, 1.0f);
    const float cosT = std::sqrt(1.0f - sinT * sinT);
    // Slip of the ball's surface at the cushion's nose, and the normal approach there.
    const float sx = v.x * sinT - v.z * cosT + R * w.y;
    const float sy = -v.y - R * w.z * cosT + R * w.x * sinT;
    const float c = v.x * cosT;
    const float A = 3.5f / m;
    const float normalImpulse = (1.0f + e) * c * m;
    const float slip = std::sqrt(sx * sx + sy * sy);
    float fx = sx / A;
    float fy = sy / A;
    if (slip / A > mu * normalImpulse) {
        // Sliding through the impact: the friction impulse is mu times the normal one, against the slip.
        fx = mu * normalImpulse * sx / slip;
        fy = mu * normalImpulse * sy / slip;
    }
    const float PX = -fx * sinT - normalImpulse * cosT;
    const float PY = fy;
    const float PZ = fx * cosT - normalImpulse * sinT;
    const float I = 0.4f * m * R * R;
    const Vector3 dv{PX / m, PY / m, 0.0f};
    const Vector3 dw{-R / I * PY * sinT, R / I * (PX * sinT - PZ * cosT), R / I * PY * cosT};
    ball.Velocity += ex * dv.x + ey * dv.y;
    ball.AngularVelocity += ex * dw.x + ey * dw.y + ez * dw.z;
    return true;
}

} // namespace Quendra
