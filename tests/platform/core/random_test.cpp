/*
 * Checks the generator's repeatability, the bounds of its integer and float ranges, and seeding
 * from the clock. Fixed seeds make the sequences in all but the clock test the same on every run.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quendra;

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        // One differing draw out of 100 is enough, since two seeds may agree on a single value.
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    a.InitState(7);
    b.InitState(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesStayInside) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = r.Range(0.1f, 0.7f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.7f);
    }
    // All five values from -2 to 2 must turn up.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An inverted range answers its first argument, as an empty one does.
    EXPECT_EQ(r.Range(5, 2), 5);
    // The full int span neither overflows nor gets stuck.
    for (int i = 0; i < 10; ++i) r.Range(INT32_MIN, INT32_MAX);
}

TEST(Random, FloatRangesReachBothEnds) {
    EXPECT_EQ(Random::ToUnitInterval(0), 0.0f);
    EXPECT_EQ(Random::ToUnitInterval(0xFFFFFFFFu), 1.0f);
    EXPECT_LT(Random::ToUnitInterval(0xFFFFFEFFu), 1.0f);
    // The range ends map exactly, even where min + (max - min) would round past max.
    Random r(3);
    for (int i = 0; i < 1000; ++i) ASSERT_LE(r.Range(0.1f, 0.7f), 0.7f);
}

TEST(Random, ClockSeededGeneratorsDiffer) {
    Random a = Random::FromClock();
    Random b = Random::FromClock();
    // The two draws may be evaluated in either order; XOR gives the same result both ways.
    EXPECT_NE(a.NextUInt() ^ a.NextUInt(), b.NextUInt() ^ b.NextUInt());
}
