#pragma once
#include "platform/core/vector3.h"
#include "platform/physics/ball_motion.h"
#include "platform/physics/billiards_coefficients.h"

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

private:
    void ClothFlat(BallMotion& ball, float dt) const;
    void ClothTilted(BallMotion& ball, Vector3 normal, float dt) const;

    BilliardsCoefficients mCoefficients;
};

} // namespace Quendra
