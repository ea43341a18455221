/*
 * Checks curve evaluation between keys, at them and outside their range, and then the editing of
 * keys. Expected values are worked out by hand from straight lines and the cubic ease.
 */
#include "platform/core/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quendra;

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    // With no keys there is nothing to interpolate and the result is 0; a single key gives its
    // value even at times before it.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{1, 7}}).Evaluate(-5), 7);
}

TEST(AnimationCurve, HermiteSegmentsHitKeysAndFollowTangents) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // At s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f); // 3s^2 - 2s^3
    // Keys given out of order are sorted, and the curve passes through every one.
    const AnimationCurve curve({{2, 5, -1, -1}, {0, 1, 0, 3}, {1, 4, 2, 0}});
    for (const Keyframe& k : curve.Keys()) EXPECT_FLOAT_EQ(curve.Evaluate(k.time), k.value);
    EXPECT_FLOAT_EQ(curve.Keys().front().time, 0);
    // A step tangent holds the left value.
    const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1);
}

TEST(AnimationCurve, WrapModesBeforeAndAfterTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2); // value = t - 1 on [1, 3]
    // Until a wrap mode is set, times outside the keys take the value of the nearest end key.
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(9), 2);
    c.PreWrapMode = WrapMode::Loop;
    c.PostWrapMode = WrapMode::Loop;
    // The span is 2 long, so 3.5 wraps to 1.5, and 0.5 wraps forward to 2.5.
    EXPECT_FLOAT_EQ(c.Evaluate(3.5f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.5f);
    c.PostWrapMode = WrapMode::PingPong;
    // 3.5 is 0.5 past the end and reflects to 2.5; 5.5 has turned again at 1 and reads as 1.5.
    EXPECT_FLOAT_EQ(c.Evaluate(3.5f), 1.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(5.5f), 0.5f);
}

TEST(AnimationCurve, ReplacingAndAddingKeys) {
    AnimationCurve c = AnimationCurve::Constant(0, 1, 2);
    c.SetKeys({{0, 10}, {1, 20}});
    EXPECT_FLOAT_EQ(c.Evaluate(1), 20);
    // The result is the new key's index in time order, here between the keys at 0 and 1.
    EXPECT_EQ(c.AddKey(0.5f, 0), 1);
    EXPECT_EQ(c.AddKey(0.5f, 3), -1); // one key per time
    EXPECT_EQ(c.Length(), 3u);
    c.RemoveKey(7); // out of range: ignored
    c.RemoveKey(1);
    EXPECT_EQ(c.Length(), 2u);
}
