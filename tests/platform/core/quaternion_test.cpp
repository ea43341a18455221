#include "platform/core/quaternion.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Quendra;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

TEST(Quaternion, YawTurnsForwardTowardsRightLikeRotateY) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    const Vector3 v{0.3f, 0.2f, -0.7f};
    ExpectNear(Quaternion::Euler(0, 37, 0) * v, Vector3::RotateYDegree(v, 37));
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYawAboutWorldAxes) {
    const Quaternion q = Quaternion::Euler(30, 60, 45);
    const Quaternion manual = Quaternion::AngleAxis(60, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right()) *
                              Quaternion::AngleAxis(45, Vector3::Forward());
    EXPECT_TRUE(q == manual);
    // Positive pitch tips forward downwards.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    const struct {
        Vector3 in, out;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 270, 0}, {0, 270, 0}},
        {{45, 0, 0}, {45, 0, 0}},
    };
    for (const auto& c : cases) ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 1e-2f);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    const Vector3 dir = Vector3{1, 0.2f, -2}.Normalized();
    const Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::Forward(), dir);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-4f);
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

// A rotation that follows a still target frame by frame comes to rest on it, bit for bit, and stays there
// (the aim camera's rig, which Slerp alone keeps stepping by rounding errors); the sign of the target's
// quaternion does not matter, and a far target is still approached a step at a time. The steps vary as
// frame times do.
TEST(Quaternion, ApproachComesToRestOnAStillTarget) {
    const auto step = [](int frame) { return 0.1f + 0.01f * static_cast<float>(frame % 7); };
    const Quaternion target = Quaternion::Euler(20.0000019f, 90.0f, 0.0f);
    const Quaternion flipped{-target.x, -target.y, -target.z, -target.w};
    for (const Quaternion& to : {target, flipped}) {
        Quaternion q = Quaternion::Euler(25.0f, 60.0f, 0.0f);
        for (int frame = 0; frame < 400; ++frame) q = Quaternion::Approach(q, to, step(frame));
        for (int frame = 0; frame < 50; ++frame) {
            const Quaternion next = Quaternion::Approach(q, to, step(frame));
            ASSERT_EQ(std::memcmp(&next, &q, sizeof q), 0) << "still moving after " << 400 + frame << " frames";
            q = next;
        }
        EXPECT_EQ(Quaternion::Angle(q, target), 0.0f);
    }
    const Quaternion from = Quaternion::Euler(0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Approach(from, target, 0.5f), from),
                0.5f * Quaternion::Angle(from, target), 0.5f);
}
