#include <functional>
#include <stdexcept>
#include "engine_fixture.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/time.h"

namespace Quendra::Testing {
namespace {

using Lines = std::vector<std::string>;

std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::FrameCount()); }

// Logs its Update and LateUpdate so routine resumptions can be placed within the frame.
class Probe : public Behaviour {
public:
    explicit Probe(Lines* log) : mLog(log) {}

protected:
    void Update() override { mLog->push_back(At("update")); }
    void LateUpdate() override { mLog->push_back(At("late")); }

private:
    Lines* mLog;
};

// Counts its own destruction, to show a coroutine frame was freed.
struct FrameGuard {
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

Routine WaitOnce(Wait wait, Lines* log) {
    co_await std::move(wait);
    log->push_back(At("resumed"));
}

Routine Ticker(int* ticks, int* destroyed) {
    FrameGuard guard{destroyed};
    for (;;) {
        co_await Wait::NextFrame();
        ++*ticks;
    }
}

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Populate();
    }
    // A host object, and the hooks logging the physics contacts and the render of each frame.
    void Populate() {
        host = GameObject::Create("Host")->AddComponent<Probe>(&log);
        engine->ContactDispatchHook.Add(subscriptions, [this] { log.push_back(At("contacts")); });
        engine->RenderHook.Add(subscriptions, [this] { log.push_back(At("render")); });
    }
    // The line logged just before the routine resumed, or "" when it never did.
    std::string Before(const std::string& resumed) const {
        for (std::size_t i = 1; i < log.size(); ++i)
            if (log[i] == resumed) return log[i - 1];
        return "";
    }
    Probe* host = nullptr;
    Lines log;
    EventScope subscriptions;
};

TEST_F(RoutineTest, EachWaitResumesAtItsPlaceInTheFrame) {
    struct Case {
        const char* name;
        std::function<Wait()> make;
        int frame;
        const char* after; // what ran just before the resumption in that frame
    };
    const std::vector<Case> cases = {
        {"next frame", [] { return Wait::NextFrame(); }, 1, "update@1"},
        {"end of frame", [] { return Wait::EndOfFrame(); }, 1, "render@1"},
        {"one fixed step", [] { return Wait::FixedStep(); }, 1, "contacts@1"},
        {"three fixed steps", [] { return Wait::FixedSteps(3); }, 3, "contacts@3"},
        {"scaled seconds", [] { return Wait::Seconds(0.1f); }, 5, "update@5"},
        {"real seconds", [] { return Wait::RealSeconds(0.1f); }, 5, "update@5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        host->StartCoroutine(WaitOnce(c.make(), &log));
        Frames(c.frame + 1);
        const std::string resumed = "resumed@" + std::to_string(Time::FrameCount() - 1);
        EXPECT_EQ(Before(resumed), c.after);
        EXPECT_EQ(engine->RoutineCount(), 0u);
        NewEngine(); // frame count back to 0 for the next case
        Populate();
    }
}

TEST_F(RoutineTest, ScaledAndRealSecondsFollowTheirClocks) {
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(WaitOnce(Wait::Seconds(0.1f), &log));
    host->StartCoroutine(WaitOnce(Wait::RealSeconds(0.1f), &log));
    Frames(10);
    EXPECT_EQ(Only(log, "resumed"), (Lines{"resumed@5", "resumed@10"}));
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(WaitOnce(Wait::Seconds(0.01f), &log));
    Frames(5);
    EXPECT_EQ(engine->RoutineCount(), 1u); // scaled time stands still
}

TEST_F(RoutineTest, UntilIsCheckedOncePerFrameAndRoutinesChain) {
    bool ready = false;
    int checks = 0;
    host->StartCoroutine(WaitOnce(Wait::Until([&] {
                                      ++checks;
                                      return ready;
                                  }),
                                  &log));
    Frames(2);
    ready = true;
    Frames(1);
    EXPECT_EQ(Only(log, "resumed"), (Lines{"resumed@3"}));
    EXPECT_EQ(checks, 4); // once at the start, then once in each of frames 1..3

    // A nested routine runs on the same host; the caller goes on in the frame it ends.
    log.clear();
    auto outer = [](Lines* out) -> Routine {
        co_await WaitOnce(Wait::FixedSteps(2), out);
        out->push_back(At("outer"));
    };
    host->StartCoroutine(outer(&log));
    Coroutine waiter = host->StartCoroutine(WaitOnce(Wait::NextFrame(), &log));
    host->StartCoroutine([](Coroutine other, Lines* out) -> Routine {
        co_await other;
        out->push_back(At("after-other"));
    }(waiter, &log));
    Frames(2);
    EXPECT_EQ(Only(log, "resumed"), (Lines{"resumed@4", "resumed@5"}));
    EXPECT_EQ(Before("outer@5"), "resumed@5");
    EXPECT_EQ(Before("after-other@4"), "resumed@4");
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectAndOnRequest) {
    int ticks[4] = {}, destroyed = 0;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    auto* childHost = child->AddComponent<Probe>(&log);
    childHost->StartCoroutine(Ticker(&ticks[0], &destroyed));
    Coroutine byHandle = host->StartCoroutine(Ticker(&ticks[1], &destroyed));
    host->StartCoroutine(Ticker(&ticks[2], &destroyed));
    Frames(2);
    parent->SetActive(false); // deactivating the parent ends the child's routines
    host->StopCoroutine(byHandle);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(byHandle.IsRunning());
    Frames(2);
    EXPECT_EQ(ticks[0], 2);
    EXPECT_EQ(ticks[1], 2);
    EXPECT_EQ(ticks[2], 4);
    host->StopAllCoroutines();
    EXPECT_EQ(destroyed, 3);

    // Disabling only the behaviour keeps its routines; destroying the object ends them.
    host->StartCoroutine(Ticker(&ticks[3], &destroyed));
    host->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(ticks[3], 1);
    Object::Destroy(host->GetGameObject());
    Frames(1);
    EXPECT_EQ(ticks[3], 1);
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(engine->RoutineCount(), 0u);
}

TEST_F(RoutineTest, ErrorsEndOnlyTheRoutine) {
    bool reachedAfterBadWait = false;
    host->StartCoroutine([](bool* reached) -> Routine {
        co_await Wait::FixedSteps(0);
        *reached = true;
    }(&reachedAfterBadWait));
    host->StartCoroutine([]() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("lost the table");
    }());
    Frames(2);
    EXPECT_FALSE(reachedAfterBadWait);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Cannot wait for less that 1 frame"), std::string::npos);
    EXPECT_NE(errors[1].find("lost the table"), std::string::npos);
    EXPECT_EQ(engine->RoutineCount(), 0u);

    // Starting on an inactive object is refused; a routine may stop itself.
    GameObject* off = GameObject::Create("Off");
    auto* offHost = off->AddComponent<Probe>(&log);
    off->SetActive(false);
    EXPECT_FALSE(offHost->StartCoroutine(WaitOnce(Wait::NextFrame(), &log)).IsValid());
    int after = 0;
    host->StartCoroutine([](Behaviour* self, int* count) -> Routine {
        self->StopAllCoroutines();
        co_await Wait::NextFrame();
        ++*count;
    }(host, &after));
    Frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine->RoutineCount(), 0u);
}

// Runs `act` from inside its own routine, then goes on using its own state, as game routines do.
class SelfEnding : public Behaviour {
public:
    explicit SelfEnding(std::function<void(SelfEnding&)> act) : mAct(std::move(act)) {}
    Routine Run(bool atOnce, int* destroyed, int* acted, int* resumedAfter) {
        FrameGuard guard{destroyed};
        if (!atOnce) co_await Wait::NextFrame();
        mAct(*this);
        *acted = ++mActs;
        co_await Wait::NextFrame();
        ++*resumedAfter;
    }
    Coroutine self;

private:
    std::function<void(SelfEnding&)> mAct;
    int mActs = 0;
};

TEST_F(RoutineTest, ARoutineMayEndItsOwnWorld) {
    struct Case {
        const char* name;
        std::function<void(SelfEnding&)> act;
        bool atOnce;    // acts in its first run, from StartCoroutine outside any frame, not in a pass
        int framesGone; // routine frames destroyed by the end of that frame (its own, and the bystander's)
    };
    Engine* current = nullptr;
    const std::vector<Case> cases = {
        {"engine shut down", [&](SelfEnding&) { current->Shutdown(); }, false, 2},
        {"engine shut down in the first run", [&](SelfEnding&) { current->Shutdown(); }, true, 2},
        {"scheduler cleared", [&](SelfEnding&) { current->Routines().Clear(); }, false, 2},
        {"own object destroyed at once", [](SelfEnding& s) { Object::DestroyImmediate(s.GetGameObject()); }, false, 1},
        {"all own routines stopped", [](SelfEnding& s) { s.StopAllCoroutines(); }, false, 1},
        {"own routine stopped", [](SelfEnding& s) { s.StopCoroutine(s.self); }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current = engine.get();
        int destroyed = 0, acted = 0, resumedAfter = 0, bystanderTicks = 0;
        auto* self = GameObject::Create("Self")->AddComponent<SelfEnding>(c.act);
        if (c.atOnce) host->StartCoroutine(Ticker(&bystanderTicks, &destroyed));
        self->self = self->StartCoroutine(self->Run(c.atOnce, &destroyed, &acted, &resumedAfter));
        // Started later, so the pass still has entries to visit after the one that acts.
        if (!c.atOnce) host->StartCoroutine(Ticker(&bystanderTicks, &destroyed));
        Frames(1);
        EXPECT_EQ(acted, 1);
        EXPECT_EQ(destroyed, c.framesGone);
        Frames(2);
        EXPECT_EQ(resumedAfter, 0);
        EXPECT_EQ(destroyed, c.framesGone);
        EXPECT_TRUE(errors.empty());
        engine.reset();
        EXPECT_EQ(destroyed, 2);
        NewEngine();
        Populate();
    }
}

} // namespace
} // namespace Quendra::Testing
