#pragma once

namespace Quendra {

// The one fixed step and unit scale of the simulation, shared by app/, content/ and the tests.
//
// Unit scale: one world unit is one decimetre (10 units per metre). The ball and table thresholds the
// game uses were tuned at that scale: a pool ball's radius is 0.28575 units, so 1/R = 3.5 (the cushion
// correction's "3.5 x speed" term is natural roll); "squared speed below 10" is below 0.32 m/s, a ball
// in its last half metre of roll; respot candidates one unit apart are 10 cm apart (close to two ball
// diameters); parking places 3 units apart never overlap; "below -100" is 10 m under the table.
// Bullet also prefers bodies of 0.1 to 10 units, which 50 mm balls are only at this scale.
//
// Fixed step: 1/60 s. One step per displayed frame at 60 Hz keeps the frame driver simple, and the
// ball brake's "100 slow steps" becomes 1.7 s, long enough that only a ball near its stop is braked.
// Inside one fixed step the ball simulation takes adaptive substeps so that no ball travels more than
// kMaxTravelPerSubstep radii per substep (balls never tunnel through each other or a cushion, and a
// contact is found within a fraction of a radius of its true point); slow tables take one substep.
struct PhysicsSettings {
    static constexpr float kFixedStep = 1.0f / 60.0f;
    static constexpr float kUnitsPerMetre = 10.0f;
    static constexpr float kGravity = 9.81f * kUnitsPerMetre;
    // The fastest a cue ball leaves the tip (12 m/s, a hard break); the cue's maximum power is this
    // speed times the ball's mass.
    static constexpr float kMaxShotSpeed = 12.0f * kUnitsPerMetre;
    // Substepping: travel limit per substep in ball radii, and the most substeps one fixed step takes.
    // The cap leaves room above the fastest ball of every table (a snooker ball at kMaxShotSpeed needs 16).
    static constexpr float kMaxTravelPerSubstep = 0.5f;
    static constexpr int kMaxSubsteps = 24;
    // Sleeping: a body below both speeds for kSleepTime seconds sleeps. A ball the cloth model brings
    // to rest is exactly still, so these only have to catch numerical creep (5 mm/s, 0.05 rad/s).
    static constexpr float kSleepLinearSpeed = 0.005f * kUnitsPerMetre;
    static constexpr float kSleepAngularSpeed = 0.05f;
    static constexpr float kSleepTime = 0.25f;
    // Two shapes closer than this count as touching for contact reports and the ball responses.
    static constexpr float kContactSlop = 0.0005f * kUnitsPerMetre;
};

} // namespace Quendra
