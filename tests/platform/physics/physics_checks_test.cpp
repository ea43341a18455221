// The acceptance shots of the table physics: each is one scripted shot at the fixed step, measured
// against the accepted models with the project's own coefficients.
#include <gtest/gtest.h>
#include <cmath>
#include "shot_recorder.h"

namespace Quendra::Testing {
namespace {

constexpr float kPoolR = 0.028575f, kPoolM = 0.17f, kG = 9.81f;
constexpr float kU = PhysicsSettings::kUnitsPerMetre;

TableLayout BigTable() { return TableLayouts::Test(12.0f, 12.0f, kPoolR, kPoolM); }

// Velocity at time t on the line through two samples (sliding and rolling phases are linear in time).
Vector3 VelocityAt(const Sample& a, const Sample& b, float t) {
    return a.Velocity + (b.Velocity - a.Velocity) * ((t - a.Time) / (b.Time - a.Time));
}

float Degrees(float radians) { return radians * 57.2957795f; }

TEST(PhysicsChecks, P1RollingBallStopsAfterTheRollingResistanceDistance) {
    ShotTable t(BigTable());
    const Vector3 v{t.Units(1.0f), 0, 0};
    const BodyHandle ball = t.AddBall({-t.Units(3), 0, 0}, v, t.Rolling(v));
    while (t.World.GetVelocity(ball).SqrMagnitude() > 0 && t.Time < 20) t.Step();
    const BilliardsCoefficients c;
    const float expectedD = 1.0f / (2 * c.ClothRolling * kG), expectedT = 1.0f / (c.ClothRolling * kG);
    const float d = (t.World.GetPosition(ball).x + t.Units(3)) / kU;
    EXPECT_NEAR(d, expectedD, 0.03f * expectedD);
    EXPECT_NEAR(t.Time, expectedT, 0.03f * expectedT);
    EXPECT_TRUE(t.RunToRest(t.Time + 2)) << "a stopped ball falls asleep";
}

TEST(PhysicsChecks, P2StunShotTurnsToRollingAtFiveSevenths) {
    ShotTable t(BigTable());
    const float v0 = 2.0f;
    const BodyHandle ball = t.AddBall({-t.Units(3), 0, 0}, {t.Units(v0), 0, 0});
    for (int i = 0; i < 60; ++i) t.Step();
    const auto& s = t.Tracks[0];
    size_t k = 0;
    while (t.Slip(s[k]) > 1e-3f) ++k; // first rolling sample
    ASSERT_GE(k, 2u);
    // The change to rolling is where the sliding and the rolling speed lines meet.
    const Sample &s0 = s[k - 2], &s1 = s[k - 1], &r0 = s[k], &r1 = s[k + 1];
    const float slideA = (s1.Velocity.x - s0.Velocity.x) / (s1.Time - s0.Time);
    const float rollA = (r1.Velocity.x - r0.Velocity.x) / (r1.Time - r0.Time);
    const float tr = (r0.Velocity.x - rollA * r0.Time - (s1.Velocity.x - slideA * s1.Time)) / (slideA - rollA);
    const float vr = (s1.Velocity.x + slideA * (tr - s1.Time)) / kU;
    const float tau = tr - s1.Time;
    const float dr = (s1.Position.x + s1.Velocity.x * tau + 0.5f * slideA * tau * tau + t.Units(3)) / kU;
    const BilliardsCoefficients c;
    const float expectedT = 2 * v0 / (7 * c.ClothSliding * kG);
    const float expectedD = v0 * expectedT - 0.5f * c.ClothSliding * kG * expectedT * expectedT;
    EXPECT_NEAR(vr, 5.0f / 7.0f * v0, 0.01f * 5.0f / 7.0f * v0);
    EXPECT_NEAR(tr, expectedT, 0.05f * expectedT);
    EXPECT_NEAR(dr, expectedD, 0.05f * expectedD);
    EXPECT_NEAR(t.World.GetPosition(ball).z, 0.0f, 1e-5f) << "a centre hit stays on its line";
}

TEST(PhysicsChecks, P3SpinInPlaceDecaysAtTheSpinningFriction) {
    ShotTable t(BigTable());
    const BodyHandle ball = t.AddBall({0, 0, 0}, {}, {0, 20.0f, 0});
    while (std::fabs(t.World.GetAngularVelocity(ball).y) > 0 && t.Time < 5) t.Step();
    const BilliardsCoefficients c;
    const float expected = 20.0f / (5 * c.ClothSpinning * PhysicsSettings::kGravity / (2 * t.Layout.BallRadius));
    EXPECT_NEAR(t.Time, expected, 0.05f * expected);
    EXPECT_NEAR(expected, 2.0f, 0.1f) << "the coefficient gives about 10 rad/s^2 on a pool ball";
    EXPECT_LT(t.World.GetPosition(ball).Flattened().Magnitude(), 1e-5f) << "a pure spin does not travel";
}

TEST(PhysicsChecks, P4HeadOnStunSharesMomentumByTheRestitution) {
    // Friction-free cloth keeps the cue ball sliding, so the velocities straight after impact are kept.
    BilliardsCoefficients c;
    c.ClothSliding = c.ClothRolling = c.ClothSpinning = 0;
    ShotTable t(BigTable(), c);
    const float v0 = t.Units(1.0f);
    const BodyHandle cue = t.AddBall({0, 0, 0}, {v0, 0, 0});
    const BodyHandle object = t.AddBall({t.Units(0.2f), 0, 0});
    float energy = t.KineticEnergy();
    for (int i = 0; i < 30; ++i) {
        t.Step();
        EXPECT_LE(t.KineticEnergy(), energy * (1 + 1e-5f)) << "kinetic energy never rises, step " << i;
        energy = t.KineticEnergy();
    }
    const float e = c.BallRestitution;
    EXPECT_NEAR(t.World.GetVelocity(cue).x, (1 - e) / 2 * v0, 0.01f * v0);
    EXPECT_NEAR(t.World.GetVelocity(object).x, (1 + e) / 2 * v0, 0.01f * v0);
    EXPECT_NEAR(t.World.GetVelocity(object).z, 0.0f, 1e-4f * v0);
}

struct PhaseOutcome {
    float cueTravel, objectTravel; // from the impact to rest, metres along the shot
};

// A straight shot at a resting ball 0.3 m ahead, with slip s0 (m/s) at the cue ball's contact with the
// cloth at that start (s0 = v0 for a stun, above it for draw, below for follow). The shot is begun
// `early` seconds before, from the state the cloth turns into the same start, so only where the impact
// falls in the step changes.
PhaseOutcome PhaseShot(float v0, float s0, float early) {
    ShotTable t(BigTable());
    const BilliardsCoefficients c;
    const float R = t.Layout.BallRadius, a = c.ClothSliding * kG * (s0 > 0 ? 1.0f : -1.0f);
    const float v = v0 + a * early;
    const float spin = ((s0 - v0) + 3.5f * a * early - a * early) / (R / kU); // slip = v + R w_z
    const float x = -(v0 * early + 0.5f * a * early * early);
    const BodyHandle cue = t.AddBall({t.Units(x), 0, 0}, {t.Units(v), 0, 0}, {0, 0, spin});
    const float objectX = t.Units(0.3f);
    const BodyHandle object = t.AddBall({objectX, 0, 0});
    EXPECT_TRUE(t.RunToRest(30));
    const float impact = objectX - 2 * R;
    return {(t.World.GetPosition(cue).x - impact) / kU, (t.World.GetPosition(object).x - objectX) / kU};
}

TEST(PhysicsChecks, ContactPhaseDoesNotChangeFollowStunOrDraw) {
    struct Case {
        const char* name;
        float slip;
        bool cueMoves; // a stunned cue ball stops dead: its few millimetres are no measure
    };
    const float v0 = 1.5f;
    for (const Case& k : {Case{"follow", -0.5f, true}, Case{"stun", v0, false}, Case{"draw", 3.0f * v0, true}}) {
        SCOPED_TRACE(k.name);
        float cueMin = 1e9f, cueMax = -1e9f, objMin = 1e9f, objMax = -1e9f;
        for (int phase = 0; phase < 12; ++phase) {
            const PhaseOutcome o = PhaseShot(v0, k.slip, phase * PhysicsSettings::kFixedStep / 12);
            cueMin = std::min(cueMin, o.cueTravel);
            cueMax = std::max(cueMax, o.cueTravel);
            objMin = std::min(objMin, o.objectTravel);
            objMax = std::max(objMax, o.objectTravel);
        }
        EXPECT_GT(objMin, 0.5f);
        EXPECT_LT((objMax - objMin) / objMin, 0.005f) << "object ball " << objMin << " to " << objMax << " m";
        if (k.cueMoves) {
            EXPECT_GT(std::fabs(cueMin), 0.1f);
            EXPECT_LT((cueMax - cueMin) / std::fabs(cueMin), 0.005f)
                << "cue ball " << cueMin << " to " << cueMax << " m";
        }
    }
}

struct CushionShot {
    float speedIn, speedOut, angleOut, rollSpeed, rollAngle;
};

// A rolling ball at 1 m/s hits the +x cushion of the test table at `incidence` degrees from its normal.
CushionShot ShootCushion(float incidence, float* energyRise) {
    ShotTable t(BigTable());
    const float a = incidence / 57.2957795f;
    const float wallX = t.Layout.Length / 2;
    const float R = t.Layout.BallRadius;
    // Start so that rolling resistance leaves exactly 1 m/s at the cushion.
    const float run = 0.3f;
    const float v0 = std::sqrt(1.0f + 2 * BilliardsCoefficients{}.ClothRolling * kG * run);
    const Vector3 v = Vector3{std::cos(a), 0, std::sin(a)} * t.Units(v0);
    const Vector3 start{wallX - R - t.Units(run) * std::cos(a), 0, -t.Units(run) * std::sin(a)};
    t.AddBall(start, v, t.Rolling(v));
    float energy = t.KineticEnergy();
    *energyRise = 0;
    for (int i = 0; i < 120; ++i) {
        t.Step();
        *energyRise = std::max(*energyRise, t.KineticEnergy() - energy);
        energy = t.KineticEnergy();
    }
    const auto& s = t.Tracks[0];
    size_t b = 0;
    while (s[b].Velocity.x > 0) ++b; // first sample after the bounce
    // Impact when the centre is one radius from the cushion, on the approach line.
    const Sample& in = s[b - 1];
    const float ti = in.Time + (wallX - R - in.Position.x) / in.Velocity.x;
    const Vector3 vin = VelocityAt(s[b - 2], s[b - 1], ti);
    const Vector3 vout = VelocityAt(s[b], s[b + 1], ti);
    size_t r = b;
    while (t.Slip(s[r]) > 1e-3f) ++r;
    CushionShot shot;
    shot.speedIn = vin.Magnitude();
    shot.speedOut = vout.Magnitude() / shot.speedIn;
    shot.angleOut = Degrees(std::atan2(vout.z, -vout.x));
    shot.rollSpeed = s[r].Velocity.Magnitude() / shot.speedIn;
    shot.rollAngle = Degrees(std::atan2(s[r].Velocity.z, -s[r].Velocity.x));
    return shot;
}

TEST(PhysicsChecks, P8CushionReboundFollowsTheCushionHeightModel) {
    float rise = 0;
    const CushionShot head = ShootCushion(0, &rise);
    EXPECT_NEAR(head.speedIn, 10.0f, 0.1f);
    EXPECT_NEAR(head.speedOut, 0.80f, 0.03f) << "head-on normal speed ratio";
    EXPECT_NEAR(head.angleOut, 0.0f, 0.1f);
    EXPECT_LE(rise, 1e-6f);

    const CushionShot plus = ShootCushion(45, &rise);
    EXPECT_LE(rise, 1e-6f);
    EXPECT_NEAR(plus.angleOut, 44.0f, 2.0f);
    EXPECT_NEAR(plus.speedOut, 0.76f, 0.03f);
    EXPECT_NEAR(plus.rollAngle, 59.8f, 2.0f);
    EXPECT_NEAR(plus.rollSpeed, 0.63f, 0.03f);

    const CushionShot minus = ShootCushion(-45, &rise);
    EXPECT_NEAR(minus.angleOut, -plus.angleOut, 0.05f) << "mirror-symmetric";
    EXPECT_NEAR(minus.rollAngle, -plus.rollAngle, 0.05f);
    EXPECT_NEAR(minus.rollSpeed, plus.rollSpeed, 1e-3f);
}

} // namespace
} // namespace Quendra::Testing
