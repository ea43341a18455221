/*
 * Tests the authenticator's polling, the countdown text and the frame-rate logger by stepping an
 * engine by hand, so no test waits for real time. An EngineScope makes the engine current before
 * objects are created on it. The countdown depends on two clocks: engine time decides when it
 * refreshes, and the overridden UTC time decides what it shows. Advance therefore moves both
 * together, while the other tests need just RunFor.
 */
#include "console_capture.h"
#include "frame/core/authenticator.h"
#include "frame/log/fps_logger.h"
#include "frame/tools/realtime_timer.h"

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

using namespace Quendra;
using namespace std::chrono;

namespace {
// Steps the engine in small frames for `seconds` of time.
void RunFor(Engine& engine, double seconds, double frame = 0.05) {
    // The tolerance absorbs rounding in the sum: ten additions of 0.1 come to slightly less than
    // 1.0, and a plain comparison would run an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.Step(frame);
}
} // namespace

TEST(Authenticator, PollsAfterHalfASecondThenEveryTwoUntilDone) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* auth = GameObject::Create("Auth")->AddComponent<Authenticator>();
    int polls = 0;
    // Returning true ends the polling, here on the third call.
    auth->InitAuthenticator([&] { return ++polls == 3; });
    RunFor(engine, 0.45);
    EXPECT_EQ(polls, 0);
    RunFor(engine, 0.1);
    EXPECT_EQ(polls, 1);
    EXPECT_TRUE(auth->IsRunning);
    // Ignored while running.
    auth->InitAuthenticator([] { return true; });
    // The polls fall at about 0.5, 2.5 and 4.5 s, and 4.55 s have now run. Had the second callback
    // replaced the first, the count would have stayed at 1.
    RunFor(engine, 4.0);
    EXPECT_EQ(polls, 3);
    EXPECT_FALSE(auth->IsRunning);
    EXPECT_FALSE(auth->IsInvoking(Authenticator::kInvokeName));
    // Long enough for two more polls if the schedule were still alive.
    RunFor(engine, 5.0);
    EXPECT_EQ(polls, 3);
}

// A new init is turned down once polling has begun, but not before. Here it replaces the callback
// and adds a second schedule beside the first, so polls come at about 0.5 and 0.7 s, then 2.5 and
// 2.7 s, and each of them calls the second callback.
TEST(Authenticator, SecondInitBeforeTheFirstPollPollsTwicePerPeriod) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* auth = GameObject::Create("Auth")->AddComponent<Authenticator>();
    int first = 0, second = 0;
    auth->InitAuthenticator([&] { return ++first > 100; });
    RunFor(engine, 0.2);
    auth->InitAuthenticator([&] { return ++second == 4; });
    RunFor(engine, 0.5); // both schedules have fired once
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    RunFor(engine, 2.0);
    EXPECT_EQ(second, 4); // done: both schedules cancelled
    EXPECT_FALSE(auth->IsInvoking(Authenticator::kInvokeName));
    RunFor(engine, 4.0);
    EXPECT_EQ(second, 4);
}

namespace {
class RealtimeTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed moment, so that the expected texts don't depend on the machine's clock.
        mNow = sys_days{2025y / 6 / 1} + 12h;
        Time::SetUtcNowOverride(mNow);
        GameObject* object = GameObject::Create("Timer");
        mText = object->AddComponent<UI::Text>();
        // The placeholder matters: a timer whose text is empty ignores UpdateTimer.
        mText->SetText("--:--:--");
        mTimer = object->AddComponent<Tools::RealtimeTimer>();
    }
    // The override outlasts the fixture's own members, so it has to be lifted for later tests.
    void TearDown() override { Time::SetUtcNowOverride(std::nullopt); }
    // Advances the clock and the frames together, in frames of at most `frame` seconds.
    void Advance(double seconds, double frame = 0.2) {
        // The last frame takes whatever is left, and the tolerance keeps rounding from adding a
        // tiny extra one. The clock moves before the step, so a refresh during the step already
        // sees the new time.
        for (double left = seconds; left > 1e-9; left -= frame) {
            const double step = left < frame ? left : frame;
            mNow += duration_cast<system_clock::duration>(duration<double>(step));
            Time::SetUtcNowOverride(mNow);
            mEngine.Step(step);
        }
    }
    Engine mEngine;
    // Must be declared after mEngine, which it refers to; it is then also destroyed first.
    EngineScope mEngineCurrent{mEngine};
    system_clock::time_point mNow;
    UI::Text* mText = nullptr;
    Tools::RealtimeTimer* mTimer = nullptr;
};
} // namespace

TEST_F(RealtimeTimerTest, ShowsHoursMinutesSeconds) {
    const struct {
        system_clock::duration ahead;
        const char* shown;
    } cases[] = {
        {1h + 2min + 3s, "01:02:03"},
        {100h, "100:00:00"},
        {-5s, "00:00:00"},
        {0s, "00:00:00"},
    };
    for (const auto& c : cases) {
        mTimer->UpdateTimer(mNow + c.ahead);
        EXPECT_EQ(mText->GetText(), c.shown);
        // Holds for the past and zero cases too: the timer counts even with nothing left.
        EXPECT_TRUE(mTimer->IsCounting());
    }
}

TEST_F(RealtimeTimerTest, EmptyTextIgnoresTheTimer) {
    mText->SetText("");
    mTimer->UpdateTimer(mNow + 1h);
    EXPECT_EQ(mText->GetText(), "");
}

TEST_F(RealtimeTimerTest, CountsDownOncePerSecondAndKeepsUpWithLongFrames) {
    mTimer->UpdateTimer(mNow + 1h);
    Advance(0.6);
    EXPECT_EQ(mText->GetText(), "01:00:00");
    Advance(0.6); // the refresh came at the one-second mark
    EXPECT_EQ(mText->GetText(), "00:59:59");
    // A 10.5 s stall (one frame, its game time capped): the next refresh follows the clock instead of
    // taking a single second off.
    Advance(10.5, 10.5);
    Advance(1.0);
    // 12.7 s have passed since the start, leaving 3587.3 s. Taking one second off per refresh
    // would still show about 00:59:57.
    EXPECT_EQ(mText->GetText(), "00:59:47");
}

TEST_F(RealtimeTimerTest, ReEnableRecomputesFromTheStoredMoment) {
    mTimer->UpdateTimer(mNow + 10min);
    mTimer->SetEnabled(false);
    EXPECT_FALSE(mTimer->IsCounting());
    // Just the clock moves and no frame runs, so the new text has to come from enabling itself: 10
    // - 3 = 7 minutes.
    mNow += 3min;
    Time::SetUtcNowOverride(mNow);
    mTimer->SetEnabled(true);
    EXPECT_EQ(mText->GetText(), "00:07:00");
    EXPECT_TRUE(mTimer->IsCounting());
}

// Both bounds are inclusive: exactly 20 and 500 stay quiet. The rate is cut to a whole number, not
// rounded, so 19.9 prints as 19.
TEST(FPSLogger, LogsOnlyOutsideTheBounds) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* fps = GameObject::Create("Fps")->AddComponent<FPSLogger>();
    fps->LogString = "Low frame rate {0}";
    const struct {
        float fps;
        const char* prefix;
    } cases[] = {
        {19.9f, "Low frame rate 19 RAM: "},
        {20.0f, nullptr},
        {500.0f, nullptr},
        {500.5f, "Low frame rate 500 RAM: "},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps earlier lines out of the count.
        ConsoleCapture console;
        fps->Fps = c.fps;
        fps->LogFPS();
        const auto lines = console.Lines();
        if (c.prefix == nullptr) {
            EXPECT_TRUE(lines.empty()) << c.fps;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.fps;
        // rfind from position 0 is a starts-with test; the memory figure after the prefix varies
        // from run to run.
        EXPECT_EQ(lines[0].second.rfind(c.prefix, 0), 0u) << lines[0].second;
    }
    // Bytes become units of 1048576 with three decimals.
    EXPECT_EQ(fps->FormatLine(42.7f, 3.5 * 1048576), "Low frame rate 42 RAM: 3.500");
}

TEST(FPSLogger, MeasuresTheRateAndLogsOnSchedule) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* fps = GameObject::Create("Fps")->AddComponent<FPSLogger>();
    ConsoleCapture console;
    RunFor(engine, 1.0, 0.1); // ten frames a second
    EXPECT_NEAR(fps->Fps, 10.0f, 0.01f);
    EXPECT_TRUE(console.Lines().empty());
    // 5.5 s in total, just past the first log. Ten frames a second lies below the lower bound of
    // 20, so that log does write a line.
    RunFor(engine, 4.5, 0.1); // the first log comes after 5 s
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].second.rfind("FPS: 10 RAM: ", 0), 0u);
}
