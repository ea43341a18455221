#include "platform/core/quaternion.h"

#include <gtest/gtest.h>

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
