#pragma once

namespace Quendra {

// Every coefficient of the ball responses, in SI units (the solver converts with
// PhysicsSettings::kUnitsPerMetre). Values are those of real cloth, phenolic balls and K-66 rubber as
// the accepted models (Han 2005, Alciatore's ball-ball friction fit) use them.
struct BilliardsCoefficients {
    // Ball on cloth: sliding friction, rolling resistance (dimensionless, deceleration = mu g) and
    // spinning friction (spin deceleration = 5 mu g / (2 R), 10 rad/s^2 for a pool ball).
    float ClothSliding = 0.2f;
    float ClothRolling = 0.01f;
    float ClothSpinning = 0.01165f;
    // A ball landing on the cloth faster than this (m/s) bounces with ClothRestitution, else it settles.
    float ClothRestitution = 0.5f;
    float ClothBounceSpeed = 0.05f;
    // Ball on ball: restitution, and friction mu(v) = a + b exp(-c v) of the sliding speed v (m/s) at
    // the contact, which gives cut-induced throw.
    float BallRestitution = 0.95f;
    float BallFrictionA = 9.951e-3f;
    float BallFrictionB = 0.108f;
    float BallFrictionC = 1.088f;
    // Ball on cushion (Han 2005): restitution, friction and the nose height as a fraction of the ball
    // diameter (0.64: the contact lies 0.28 R above the ball's centre).
    float CushionRestitution = 0.85f;
    float CushionFriction = 0.2f;
    float CushionHeight = 0.64f;

    // Ball-ball friction at sliding speed v (m/s).
    float BallFriction(float slideSpeed) const;
};

} // namespace Quendra
