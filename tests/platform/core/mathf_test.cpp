/*
 * Checks scalar maths helpers and axis-aligned boxes against values worked out by hand, with most
 * weight on the edges: equal ends, negative input, halves, overflow and touching faces. SmoothDamp
 * is the one helper here that carries state between calls, through the velocity its caller keeps.
 */
#include "platform/core/bounds.h"
#include "platform/core/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Quendra;

TEST(Mathf, InterpolationClampsAndInverseLerpOfEqualEndsIsZero) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    // Equal ends leave a range of zero, which must not end in a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 5, 1.5f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 2, 5), 2);
}

TEST(Mathf, WrappingAndAngles) {
    // Repeat stays in the range from 0 up to the length even for negative input, so -1 becomes 2.
    // PingPong runs back after the length: 4 is one past 3 and gives 2. DeltaAngle takes the
    // shorter way round, and a half turn comes out as +180.
    const struct {
        float got, want;
    } cases[] = {
        {Mathf::Repeat(-1, 3), 2},
        {Mathf::Repeat(7.5f, 3), 1.5f},
        {Mathf::PingPong(4, 3), 2},
        {Mathf::PingPong(7, 3), 1},
        {Mathf::DeltaAngle(350, 10), 20},
        {Mathf::DeltaAngle(10, 350), -20},
        {Mathf::DeltaAngle(0, 540), 180},
        // One turn is taken off first, then the clamp applies.
        {Mathf::ClampAngle(-400, -90, 90), -40},
        {Mathf::ClampAngle(370, -90, 90), 10},
        {Mathf::ClampAngle(-800, -90, 90), -90},
        {Mathf::ClampAngle(200, -90, 90), 90},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want);
    // The sign follows the dividend, unlike Repeat.
    EXPECT_DOUBLE_EQ(Mathf::Remainder(-7, 3), -1);
    EXPECT_DOUBLE_EQ(Mathf::Remainder(7, -3), 1);
}

TEST(Mathf, ToInt32RoundsHalfToEvenAndReportsOverflow) {
    const struct {
        double in;
        int32_t want;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {2147483647.4, 2147483647},
        {-2147483648.4, -2147483647 - 1},
    };
    // An unexpected failure shows up as -1, a value that no row expects.
    for (const auto& c : cases) EXPECT_EQ(Mathf::ToInt32(c.in).ValueOr(-1), c.want) << c.in;
    // 2147483647.5 is a tie whose even neighbour is 2147483648, one above the int32_t range.
    for (double bad : {2147483647.5, -2147483649.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        const auto r = Mathf::ToInt32(bad);
        EXPECT_FALSE(r.IsOk()) << bad;
        EXPECT_NE(r.Error().find("overflow"), std::string::npos);
    }
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    // The tolerance scales with the operands, so even a tiny value does not pass as zero.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // Both variables must carry over from step to step; 200 steps of 1/60 s are about 3.3 s,
    // eleven times the smoothing time.
    float value = 0, velocity = 0;
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    // A speed cap limits the first step.
    float v2 = 0;
    // A speed of 1 over 0.1 s allows a move of 0.1.
    EXPECT_LE(Mathf::SmoothDamp(0, 100, v2, 0.3f, 1.0f, 0.1f), 0.1f + 1e-5f);
}

TEST(Bounds, EncapsulateContainsAndIntersects) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    // Only the maximum x moves, from 1 to 3; with the minimum still at -1, the centre shifts to 1
    // and the width grows to 4.
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    EXPECT_EQ(b.Size(), Vector3(4, 2, 2));
    EXPECT_TRUE(b.Contains({3, 1, -1})); // faces are inside
    EXPECT_FALSE(b.Contains({3.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({3, 1, 1}, {5, 5, 5}))); // touching
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax({3.5f, 0, 0}, {5, 1, 1})));
    // A negative size still gives a proper box.
    EXPECT_EQ(Bounds({0, 0, 0}, {-2, 4, 0}).extents, Vector3(1, 2, 0));
}
