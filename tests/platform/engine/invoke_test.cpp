#include "engine_fixture.h"
#include "platform/engine/invoke_scheduler.h"
#include "platform/engine/time.h"

namespace Quendra::Testing {
namespace {

// Registers "Tick" by name, as components do in Awake; the frames it ran in go to a list the test owns.
class Ticking : public Behaviour {
public:
    explicit Ticking(std::vector<int>* frames) : mFrames(frames) {}

protected:
    void Awake() override {
        RegisterInvokable("Tick", [this] { mFrames->push_back(Time::FrameCount()); });
    }

private:
    std::vector<int>* mFrames;
};

class InvokeTest : public EngineTest {
protected:
    void SetUp() override {
        settings.FixedDeltaTime = 0.1f;
        EngineTest::SetUp();
        ticking = GameObject::Create("Ticker")->AddComponent<Ticking>(&frames);
    }
    Ticking* ticking = nullptr;
    std::vector<int> frames;
};

TEST_F(InvokeTest, OnceAndRepeatingOnScaledTime) {
    ticking->Invoke("Tick", 0.3f);
    EXPECT_TRUE(ticking->IsInvoking("Tick"));
    Frames(5, 0.1);
    EXPECT_EQ(frames, (std::vector<int>{3}));
    EXPECT_FALSE(ticking->IsInvoking("Tick"));

    frames.clear();
    ticking->InvokeRepeating("Tick", 0.1f, 0.2f); // due at 0.6, 0.8, 1.0 ...
    Frames(6, 0.1);
    EXPECT_EQ(frames, (std::vector<int>{6, 8, 10}));
    EXPECT_TRUE(ticking->IsInvoking());
    ticking->CancelInvoke("Tick");
    Frames(3, 0.1);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_FALSE(ticking->IsInvoking());
}

TEST_F(InvokeTest, CancelStopsEveryScheduleOfTheNameAndRescheduleRestarts) {
    ticking->InvokeRepeating("Tick", 0.1f, 0.1f);
    ticking->InvokeRepeating("Tick", 0.1f, 0.1f); // a double schedule, cancelled as one
    int other = 0;
    ticking->Invoke("Other", 0.1f, [&] { ++other; });
    Frames(1, 0.1);
    EXPECT_EQ(frames, (std::vector<int>{1, 1}));
    ticking->CancelInvoke("Tick");
    EXPECT_FALSE(ticking->IsInvoking("Other")); // already ran
    Frames(2, 0.1);
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(other, 1);

    // A pending call cancelled and scheduled again runs once, at the new time.
    frames.clear();
    ticking->Invoke("Tick", 0.2f);
    Frames(1, 0.1);
    ticking->CancelInvoke("Tick");
    ticking->Invoke("Tick", 0.3f);
    Frames(5, 0.1);
    EXPECT_EQ(frames, (std::vector<int>{7}));
}

TEST_F(InvokeTest, BadCallsAreRefusedAndDestroyedOwnersGetNoCalls) {
    ticking->Invoke("Missing", 0.1f);
    ticking->InvokeRepeating("Tick", 0.1f, 0.0f);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(ticking->IsInvoking());

    // Timed calls keep running while the object is inactive, and stop when it is destroyed.
    ticking->InvokeRepeating("Tick", 0.1f, 0.1f);
    ticking->GetGameObject()->SetActive(false);
    Frames(2, 0.1);
    EXPECT_EQ(frames.size(), 2u);
    Object::Destroy(ticking->GetGameObject());
    Frames(2, 0.1);
    EXPECT_EQ(frames.size(), 2u);

    // A long frame does not burst: a repeating call catches up one call per frame.
    std::vector<int> lateFrames;
    Ticking* late = GameObject::Create("Late")->AddComponent<Ticking>(&lateFrames);
    late->InvokeRepeating("Tick", 0.1f, 0.1f);
    Frames(1, 0.3);
    Frames(2, 0.0);
    EXPECT_EQ(lateFrames.size(), 3u);
}

TEST_F(InvokeTest, EverythingClearedFromInsideATimedCall) {
    const std::vector<std::pair<const char*, std::function<void(Engine&)>>> cases = {
        {"scheduler cleared", [](Engine& e) { e.Invokes().Clear(); }},
        {"engine shut down", [](Engine& e) { e.Shutdown(); }},
    };
    for (const auto& [name, clear] : cases) {
        SCOPED_TRACE(name);
        int later = 0;
        std::string owner;
        ticking->Invoke("First", 0.1f, [&, clearAll = clear] {
            clearAll(*engine);
            owner = ticking->Name(); // the owner outlives the call that ended everything
        });
        ticking->Invoke("Second", 0.1f, [&] { ++later; }); // due in the same frame
        Frames(2, 0.1);
        EXPECT_EQ(owner, "Ticker");
        EXPECT_EQ(later, 0);
        EXPECT_EQ(engine->Invokes().Count(), 0u);
        NewEngine();
        ticking = GameObject::Create("Ticker")->AddComponent<Ticking>(&frames);
    }
}

} // namespace
} // namespace Quendra::Testing
