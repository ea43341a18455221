/*
 * Drives the engine with hand-picked frame deltas and checks how each frame is split into fixed
 * steps and what the clocks read afterwards. A component counts the steps from inside, while
 * listeners on the engine's hooks record the order around them. Time left over from one Step
 * carries into the next, so the order of the calls within a test matters.
 */
#include "engine_fixture.h"
#include "platform/engine/time.h"

namespace Quendra::Testing {
namespace {

// Counts fixed steps and reads the clocks from inside FixedUpdate.
class StepCounter : public Behaviour {
public:
    int steps = 0;
    float fixedDelta = 0.0f;

protected:
    void FixedUpdate() override {
        ++steps;
        fixedDelta = Time::DeltaTime();
    }
};

class FrameDriverTest : public EngineTest {};

TEST_F(FrameDriverTest, HooksRunInFrameOrder) {
    std::vector<std::string> order;
    const EventConnection frameStartHookListener = engine->FrameStartHook.Add([&] { order.push_back("input"); });
    const EventConnection fixedStepStartHookListener =
        engine->FixedStepStartHook.Add([&] { order.push_back("fixed-start"); });
    const EventConnection physicsStepHookListener =
        engine->PhysicsStepHook.Add([&](float dt) { order.push_back("physics " + std::to_string(dt)); });
    const EventConnection contactDispatchHookListener =
        engine->ContactDispatchHook.Add([&] { order.push_back("contacts"); });
    const EventConnection renderHookListener = engine->RenderHook.Add([&] { order.push_back("render"); });
    // 0.04 s holds two fixed steps of 0.02 s, so the fixed part appears twice between a single
    // input and a single render.
    engine->Step(0.04);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "fixed-start", "physics 0.020000", "contacts", "fixed-start",
                                               "physics 0.020000", "contacts", "render"}));
}

TEST_F(FrameDriverTest, FixedStepsAccumulateAndAreCapped) {
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    // Each pair is a delta and the steps it should yield. 0.05 gives 2 and leaves 0.01; the next
    // 0.05 makes 0.06 and gives 3; 0.01 is only stored, and 0.03 on top of it gives 2.
    const std::vector<std::pair<double, int>> frames = {{0.05, 2}, {0.05, 3}, {0.01, 0}, {0.0, 0}, {0.03, 2}};
    for (auto [delta, expected] : frames) {
        const int before = counter->steps;
        engine->Step(delta);
        EXPECT_EQ(counter->steps - before, expected) << "frame of " << delta;
    }
    // Inside FixedUpdate, DeltaTime reads the fixed step, not the frame's delta.
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);

    // A stall: the delta is capped at MaximumDeltaTime and the steps at the per-frame cap; the rest is dropped.
    int before = counter->steps;
    engine->Step(5.0);
    EXPECT_EQ(counter->steps - before, settings.MaxFixedStepsPerFrame);
    EXPECT_NEAR(Time::DeltaTime(), settings.MaximumDeltaTime, 1e-6);
    before = counter->steps;
    // Exactly one step shows that no backlog survived the stall.
    engine->Step(0.02);
    EXPECT_EQ(counter->steps - before, 1);
}

TEST_F(FrameDriverTest, ClocksFollowTheControlledDeltas) {
    Time::SetTimeScale(2.0f);
    Frames(3, 0.1);
    EXPECT_EQ(Time::FrameCount(), 3);
    // 3 frames of 0.1 s at scale 2 make 0.6 s of game time but 0.3 s of real time.
    EXPECT_NEAR(Time::GameTime(), 0.6, 1e-5);
    EXPECT_NEAR(Time::DeltaTime(), 0.2, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.3, 1e-5);
    // A negative scale is refused and the previous one stays.
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::TimeScale(), 2.0f);
    engine->Step(-3.0); // a bad delta counts as 0
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.3, 1e-5);

    const auto fixed = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    Time::SetUtcNowOverride(fixed);
    EXPECT_EQ(Time::UtcNow(), fixed);
    Time::SetUtcNowOverride(std::nullopt);
    EXPECT_GT(Time::UtcNow(), fixed);
}

} // namespace
} // namespace Quendra::Testing
