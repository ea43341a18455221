#pragma once
#include <algorithm>
#include <cmath>
#include "platform/core/vector3.h"
#include "platform/physics/ball_motion.h"
#include "platform/physics/billiards_coefficients.h"
#include "platform/physics/physics_settings.h"

namespace Quendra {

// Our ball responses, applied by PhysicsWorld to the contacts Bullet finds: cloth friction (sliding,
// rolling and spinning, with exact sliding-to-rolling transitions inside a step), ball-ball impulses
// with restitution and speed-dependent friction (throw), and the Han 2005 cushion impulse with the
// contact at the cushion's nose height. Stateless apart from the coefficients; works in world units.
class BilliardsResponses {
public:
    explicit BilliardsResponses(const BilliardsCoefficients& coefficients) : mCoefficients(coefficients) {}

    // The cloth acting for dt seconds on a ball lying on it; normal is the cloth's unit normal.
    void Cloth(BallMotion& ball, Vector3 normal, float dt) const {
        if (normal.x == 0.0f && normal.y == 1.0f && normal.z == 0.0f) ClothFlat(ball, dt);
        else ClothTilted(ball, normal, dt);
    }
    // Undoes Cloth over the last dt seconds, for a ball that kept sliding (or kept rolling) through them:
    // the state at an earlier moment of the step, such as the touch of two balls.
    void ClothBackward(BallMotion& ball, Vector3 normal, float dt) const;
    // The most the cloth can add to the ball's speed over dt: only the slip of a ball with more follow
    // than rolling needs pushes it forward.
    float ClothSpeedGain(const BallMotion& ball, Vector3 normal, float dt) const;
    // A ball arriving on the cloth: settles (normal speed removed) or bounces when it lands fast; the
    // speed gravity adds in two steps of dt seconds (the one before touching and this one) counts as resting.
    void ClothLanding(BallMotion& ball, Vector3 normal, float dt) const;
    // Two balls in contact; normal points from a towards b. False (nothing changed) unless they approach.
    bool BallBall(BallMotion& a, BallMotion& b, Vector3 normal) const;
    // A ball against a cushion; normal points from the cushion towards the ball. onCloth selects the
    // cushion-height model; a ball in the air gets a plain impulse at its surface. False unless approaching.
    bool Cushion(BallMotion& ball, Vector3 normal, bool onCloth) const;
    // A ball against any other static surface with the given restitution and friction.
    bool Surface(BallMotion& ball, Vector3 normal, float restitution, float friction) const;

    const BilliardsCoefficients& Coefficients() const { return mCoefficients; }
    static float Inertia(const BallMotion& b) { return 0.4f * b.Mass * b.Radius * b.Radius; }

private:
    static constexpr float kG = PhysicsSettings::kGravity;
    // A slip or speed below this (units/s) counts as none.
    static constexpr float kTinySpeed = 1e-5f;

    void ClothFlat(BallMotion& ball, float dt) const;
    void ClothTilted(BallMotion& ball, Vector3 normal, float dt) const;

    BilliardsCoefficients mCoefficients;
};

// The two responses every ball on the cloth takes every substep, here so the ball simulation inlines them.
inline void BilliardsResponses::ClothLanding(BallMotion& ball, Vector3 normal, float dt) const {
    const float vn = Vector3::Dot(ball.Velocity, normal);
    if (vn >= 0.0f) return;
    const float bounce = mCoefficients.ClothBounceSpeed * PhysicsSettings::kUnitsPerMetre + 2.0f * kG * dt;
    const float keep = -vn > bounce ? -mCoefficients.ClothRestitution * vn : 0.0f;
    ball.Velocity += normal * (keep - vn);
}

// Cloth for a bed whose normal is exactly up (every flat table): the same arithmetic as the general case
// with its terms of zero left out, so the result is the same to the bit and costs half.
inline void BilliardsResponses::ClothFlat(BallMotion& ball, float dt) const {
    const float R = ball.Radius;
    Vector3& v = ball.Velocity;
    Vector3& w = ball.AngularVelocity;
    {
        const float spinDecel = 5.0f * mCoefficients.ClothSpinning * kG / (2.0f * R);
        const float wn = w.y;
        const float reduced = std::max(0.0f, std::fabs(wn) - spinDecel * dt);
        w.y += std::copysign(reduced, wn) - wn;
    }
    // The slip of the contact point: v + w x (0, -R, 0) in the cloth's plane.
    const float sx = v.x + w.z * R, sz = v.z - w.x * R;
    const float slipSpeed = std::sqrt(sx * sx + sz * sz);
    float rollTime = dt;
    if (slipSpeed > kTinySpeed) {
        const float slipDecel = 3.5f * mCoefficients.ClothSliding * kG;
        const float needed = slipSpeed / slipDecel;
        const float t = std::min(dt, needed);
        const float k = -ball.Mass * mCoefficients.ClothSliding * kG * t / slipSpeed;
        const float jx = sx * k, jz = sz * k;
        const float I = Inertia(ball);
        v.x += jx / ball.Mass;
        v.z += jz / ball.Mass;
        w.x -= R * jz / I;
        w.z += R * jx / I;
        if (needed >= dt) return;
        rollTime = dt - t;
    }
    const float speed = std::sqrt(v.x * v.x + v.z * v.z);
    const float slowed = std::max(0.0f, speed - mCoefficients.ClothRolling * kG * rollTime);
    const float keep = speed > kTinySpeed ? slowed / speed : 0.0f;
    const float rx = speed > kTinySpeed ? v.x * keep : 0.0f, rz = speed > kTinySpeed ? v.z * keep : 0.0f;
    v.x = rx;
    v.z = rz;
    w = {rz / R, w.y, -(rx / R)};
}

} // namespace Quendra
