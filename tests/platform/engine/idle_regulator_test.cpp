// The idle frame rate: when it sets in and how it ends.
#include <gtest/gtest.h>

#include "platform/engine/idle_regulator.h"
#include "platform/engine/quality_settings.h"

using namespace Quendra;

namespace {

struct IdleRateScope {
    explicit IdleRateScope(int fps) { QualitySettings::SetIdleFrameRate(fps); }
    ~IdleRateScope() { QualitySettings::SetIdleFrameRate(QualitySettings::kDefaultIdleFrameRate); }
};

TEST(IdleRegulator, SlowsAfterASecondOfStillFramesAndSpeedsUpOnTheFirstActiveOne) {
    IdleRateScope rate(5);
    IdleRegulator idle;
    const double full = 1.0 / 60.0;
    // 59 still frames at 60 a second are not yet a second.
    for (int i = 0; i < 59; ++i) idle.Frame(false, full);
    EXPECT_FALSE(idle.IsIdle());
    EXPECT_DOUBLE_EQ(idle.Interval(full), full);
    idle.Frame(false, full * 1.5);
    EXPECT_TRUE(idle.IsIdle());
    EXPECT_DOUBLE_EQ(idle.Interval(full), 0.2);
    // A slower full rate than the idle one is kept.
    EXPECT_DOUBLE_EQ(idle.Interval(0.5), 0.5);
    // Still idle frames keep it idle; one active frame ends it at once, and the count starts again.
    idle.Frame(false, 0.2);
    EXPECT_TRUE(idle.IsIdle());
    idle.Frame(true, 0.2);
    EXPECT_FALSE(idle.IsIdle());
    EXPECT_DOUBLE_EQ(idle.Interval(full), full);
    idle.Frame(false, 0.9);
    EXPECT_FALSE(idle.IsIdle());
    idle.Frame(false, 0.2);
    EXPECT_TRUE(idle.IsIdle());
    // Input during the idle wait.
    idle.Wake();
    EXPECT_FALSE(idle.IsIdle());
}

TEST(IdleRegulator, AnIdleRateOfZeroKeepsTheFullRate) {
    IdleRateScope rate(0);
    IdleRegulator idle;
    idle.Frame(false, 10.0);
    EXPECT_FALSE(idle.IsIdle());
    EXPECT_DOUBLE_EQ(idle.Interval(1.0 / 60.0), 1.0 / 60.0);
}

} // namespace
