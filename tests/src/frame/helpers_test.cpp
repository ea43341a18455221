/*
 * Checks waiting by physics steps, range mapping, percentages and the cutting of names. For the
 * waits, StepCounter counts the physics steps and the WaitSteps routine notes that count when it
 * resumes, so the difference from the start is the length of the wait. Refused counts are tried
 * both as a direct call and inside a routine, where the error shows up on the console.
 */
#include "platform/core/console.h"
#include "frame/tools/helper_manager.h"
#include "frame/tools/other_extensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>
#include "platform/engine/debug.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

using namespace Quendra;
using Quendra::Tools::HelperManager;

namespace {

// Counts the physics steps it sees.
class StepCounter : public Behaviour {
public:
    int Steps = 0;

protected:
    void FixedUpdate() override { ++Steps; }
};

// The routine writes through pointers to the caller's objects, so these must live until it ends.
// If the wait is refused, nothing is written.
Routine WaitSteps(int frameCount, int* resumedAtStep, const StepCounter* counter) {
    co_await HelperManager::FixedFrames(frameCount);
    *resumedAtStep = counter->Steps;
}

TEST(HelperManagerTest, FixedFramesEndsAfterThatManyPhysicsSteps) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    for (int count : {1, 3, 7}) {
        SCOPED_TRACE(count);
        // -1 means not resumed yet and also ends the frame loop below once it changes.
        int resumedAt = -1;
        // The counter runs on through all three rounds, so each round measures from its own start.
        const int start = counter->Steps;
        counter->StartCoroutine(WaitSteps(count, &resumedAt, counter));
        // Three steps a frame, so the wait ends inside a frame, not at its edge.
        for (int frame = 0; frame < 4 && resumedAt < 0; ++frame) engine.Step(3 * engine.Settings().FixedDeltaTime);
        // A wait of 7 steps ends in the third frame, as 3 + 3 + 1, within the limit of four frames
        // or 12 steps.
        EXPECT_EQ(resumedAt - start, count);
    }
}

TEST(HelperManagerTest, FixedFramesRefusesCountsBelowOne) {
    for (int count : {0, -5}) {
        try {
            (void)HelperManager::FixedFrames(count);
            ADD_FAILURE() << "no error for " << count;
        } catch (const std::out_of_range& e) {
            // The wording is compared as the helper has it, so a change there has to be made here
            // too.
            EXPECT_NE(std::string(e.what()).find("Cannot wait for less that 1 frame"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("frameCount"), std::string::npos);
        }
    }
    // Inside a routine the error ends only that routine, logged.
    std::vector<std::string> errors;
    // The sink writes to the local list, so the previous one must be back before the function
    // ends. It is restored ahead of the ASSERT, which may return early.
    Console::Sink previous = Console::SetSink([&errors](Console::Level level, std::string_view line) {
        if (level == Console::Level::Error) errors.emplace_back(line);
    });
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    int resumedAt = -1;
    counter->StartCoroutine(WaitSteps(0, &resumedAt, counter));
    engine.Step(engine.Settings().FixedDeltaTime);
    // Still -1: the routine never got past its wait. The routine count of 0 shows that the engine
    // has dropped it.
    EXPECT_EQ(resumedAt, -1);
    EXPECT_EQ(engine.RoutineCount(), 0u);
    Console::SetSink(std::move(previous));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot wait for less that 1 frame"), std::string::npos);
}

TEST(OtherExtensionsTest, MapClampsToTheTargetRangeAndPercentScales) {
    struct Case {
        float value, start1, stop1, start2, stop2, expected;
    };
    // The value's share of the source range is applied to the target range. For 2 in 0..10 the
    // share is 0.2, and 1 + 0.2 * (-1 - 1) = 0.6. For 4 in 10..0 it is (4 - 10) / (0 - 10) = 0.6.
    const Case maps[] = {
        {0.5f, 0, 1, 0.5f, 2, 1.25f}, {5, 0, 10, 100, 200, 150}, {-3, 0, 10, 100, 200, 100}, // below the source range
        {30, 0, 10, 100, 200, 200},                                                          // above it
        {2, 0, 10, 1, -1, 0.6f},                                                             // a falling target range
        {4, 10, 0, 0, 1, 0.6f},                                                              // a falling source range
    };
    for (const Case& c : maps)
        EXPECT_FLOAT_EQ(OtherExtensions::Map(c.value, c.start1, c.stop1, c.start2, c.stop2), c.expected);
    // The second argument is the percentage to add: 200 + 15 % = 230, and -50 halves the value.
    EXPECT_FLOAT_EQ(OtherExtensions::PercentValue(200, 15), 230);
    EXPECT_FLOAT_EQ(OtherExtensions::PercentValue(200, -50), 100);
    EXPECT_FLOAT_EQ(OtherExtensions::PercentValue(0, 80), 0);
}

} // namespace

TEST(OtherExtensionsText, TruncateCutsLongNamesByCharacter) {
    // The mark comes on top of the limit: 20 letters become 16 plus the dot. A text of exactly 16
    // stays whole.
    EXPECT_EQ(OtherExtensions::Truncate("ABCDEFGHIJKLMNOPQRST", 16, '.'), "ABCDEFGHIJKLMNOP.");
    EXPECT_EQ(OtherExtensions::Truncate("ABCDEFGHIJKLMNOP", 16, '.'), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(OtherExtensions::Truncate("", 16, '.'), "");
    // Three letters in six bytes are cut after two letters, that is four bytes, so no letter is
    // split.
    EXPECT_EQ(OtherExtensions::Truncate("\xC3\xA9\xC3\xA9\xC3\xA9", 2, '.'), "\xC3\xA9\xC3\xA9.")
        << "two-byte letters count once";
}
