/*
 * Exercises engine lifetimes: which engine is current as several come and go, how their object
 * tables stay apart, how a shutdown inside a frame ends it, and what Awake can see while a scene
 * loads. Static calls such as GameObject::Create act on the current engine, so tests choose it
 * with Engine::SetCurrent or an EngineScope before making objects. The first tests build their
 * engines by hand and capture errors with LogCapture; the later ones rely on the EngineTest
 * fixture and step its engine with Frames.
 */
#include <functional>
#include "platform/core/console.h"
#include "engine_fixture.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"

namespace Quendra::Testing {
namespace {

// Captures the engine log of one test that manages its engines itself.
class LogCapture {
public:
    // The sink refers to this object, so the destructor restores the previous one while errors
    // still exists.
    LogCapture() {
        mPrevious = Console::SetSink([this](Console::Level level, std::string_view line) {
            if (level == Console::Level::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { Console::SetSink(std::move(mPrevious)); }
    std::vector<std::string> errors;

private:
    Console::Sink mPrevious;
};

// Reads the clock when it goes, as a behaviour timing its own end would.
class ReadsClockOnDestroy : public Behaviour {
public:
    // OnDestroy writes through seen, so the float must outlive the component. The test declares
    // its floats ahead of the engines for that reason.
    explicit ReadsClockOnDestroy(float* seen) : mSeen(seen) {}

protected:
    void OnDestroy() override { *mSeen = Time::FixedDeltaTime(); }

private:
    float* mSeen;
};

TEST(EngineContextTest, TwoEnginesGoInEitherOrderAndLeaveNoneCurrent) {
    for (const bool constructionOrder : {true, false}) {
        SCOPED_TRACE(constructionOrder ? "destroyed in construction order" : "destroyed in reverse");
        LogCapture log;
        float seenByFirst = 0.0f, seenBySecond = 0.0f;
        // The fixed step serves as a mark: 0.01 means the first engine answered, 0.005 the second.
        auto first = std::make_unique<Engine>(EngineSettings{0.01f});
        Engine::SetCurrent(first.get());
        GameObject::Create("A")->AddComponent<ReadsClockOnDestroy>(&seenByFirst);
        // Making an engine does not make it current: the scope below returns to the first one when
        // it closes.
        auto second = std::make_unique<Engine>(EngineSettings{0.005f});
        {
            EngineScope scope(*second);
            GameObject::Create("B")->AddComponent<ReadsClockOnDestroy>(&seenBySecond);
            EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.005f);
        }
        EXPECT_EQ(Engine::TryCurrent(), first.get());
        if (constructionOrder) {
            // The current engine goes first. The second is not promoted in its place and is then
            // destroyed with none current.
            first.reset();
            EXPECT_EQ(Engine::TryCurrent(), nullptr);
            second.reset();
        } else {
            // The second engine is not current here, so its end leaves the first in place.
            second.reset();
            EXPECT_EQ(Engine::TryCurrent(), first.get());
            first.reset();
        }
        // Each engine's objects saw their own engine while it went.
        EXPECT_FLOAT_EQ(seenByFirst, 0.01f);
        EXPECT_FLOAT_EQ(seenBySecond, 0.005f);
        EXPECT_TRUE(log.errors.empty());

        // No engine now: asking is an error with a defined answer, never a new engine.
        EXPECT_EQ(Engine::TryCurrent(), nullptr);
        EXPECT_EQ(Time::FrameCount(), 0);
        EXPECT_EQ(GameObject::Create("Orphan"), nullptr);
        // Current() still answers with an engine that calls itself detached, and asking for it
        // does not make it current.
        EXPECT_TRUE(Engine::Current().IsDetached());
        EXPECT_EQ(Engine::TryCurrent(), nullptr);
        ASSERT_FALSE(log.errors.empty());
        EXPECT_NE(log.errors.front().find("no engine is set"), std::string::npos);
    }
}

TEST(EngineContextTest, ScopeDoesNotRestoreAnEngineThatWentMeanwhile) {
    LogCapture log;
    auto outer = std::make_unique<Engine>();
    Engine::SetCurrent(outer.get());
    auto inner = std::make_unique<Engine>();
    {
        EngineScope scope(*inner);
        // This is the engine the scope would return to. When the scope closes, it must leave none
        // current rather than a pointer to a destroyed engine.
        outer.reset();
    }
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    inner.reset();
    EXPECT_TRUE(log.errors.empty());
}

class Plain : public Behaviour {};

TEST(EngineContextTest, TwoEnginesKeepTheirObjectTablesApart) {
    LogCapture log;
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    Ref<Plain> ofFirst, ofSecond;
    {
        EngineScope scope(*first);
        ofFirst = GameObject::Create("Held")->AddComponent<Plain>();
    }
    // A component never attached outlives its engine.
    std::unique_ptr<Plain> loose;
    {
        EngineScope scope(*second);
        ofSecond = GameObject::Create("Held")->AddComponent<Plain>();
        // Built inside the scope, so it belongs to the second engine even though no game object
        // holds it.
        loose = std::make_unique<Plain>();
    }
    const Ref<Plain> toLoose(loose.get());
    // Each engine numbers its own objects, and finds only its own.
    EXPECT_EQ(ofFirst->GetGameObject()->GetInstanceID(), ofSecond->GetGameObject()->GetInstanceID());
    EXPECT_EQ(first->Objects().Find(ofFirst.Id()), ofFirst.Get());
    // The two game objects have equal instance numbers, yet an id is found only by the engine that
    // issued it.
    EXPECT_EQ(second->Objects().Find(ofFirst.Id()), nullptr);
    EXPECT_EQ(first->Objects().Find(ofSecond.Id()), nullptr);
    EXPECT_NE(ofFirst, ofSecond);
    // Taken before the second engine tries to destroy these objects and then goes away itself; the
    // same count afterwards shows that the first engine lost nothing.
    const std::size_t firstLive = first->Objects().LiveCount();
    {
        // The other engine neither finds nor destroys the first one's objects.
        EngineScope scope(*second);
        EXPECT_EQ(GameObject::Find("Held"), ofSecond->GetGameObject());
        // Both ways of destroying are refused with one error each, which makes the two expected
        // below. The step gives any queued destruction its chance to happen before ofFirst is
        // checked again.
        Object::Destroy(ofFirst->GetGameObject());
        Object::DestroyImmediate(ofFirst.Get());
        second->Step(0.02);
        ASSERT_EQ(log.errors.size(), 2u);
        EXPECT_NE(log.errors.front().find("belongs to another engine"), std::string::npos);
        // Cleared so that the check at the end of the test covers only what follows.
        log.errors.clear();
    }
    EXPECT_TRUE(ofFirst);

    // Kept as a bare id so that it can be looked up after its engine has gone.
    const ObjectId goneId = ofSecond.Id();
    EXPECT_TRUE(toLoose);
    // The test still owns the memory of the loose component, but references to it empty together
    // with its engine.
    second.reset();
    EXPECT_FALSE(ofSecond);
    EXPECT_FALSE(toLoose);
    EXPECT_EQ(ofFirst->Name(), "Held");
    EXPECT_EQ(first->Objects().LiveCount(), firstLive);
    // A later engine reuses the gone one's slots with new stamps: the old reference stays empty.
    auto third = std::make_unique<Engine>();
    {
        EngineScope scope(*third);
        for (int i = 0; i < 8; ++i) GameObject::Create("Later")->AddComponent<Plain>();
        EXPECT_EQ(ObjectRegistry::Resolve(goneId), nullptr);
        EXPECT_EQ(third->Objects().Find(goneId), nullptr);
    }
    EXPECT_FALSE(ofSecond);
    EXPECT_FALSE(toLoose);
    // Freed long after its own engine, and this must not change the third engine's count: eight
    // game objects, each with a transform and a Plain, make 24.
    loose.reset();
    EXPECT_EQ(third->Objects().LiveCount(), 8u * 3u);
    first->Step(0.02);
    EXPECT_TRUE(ofFirst);
    EXPECT_TRUE(log.errors.empty());
}

TEST(EngineContextTest, ObjectsMadeWithNoEngineAreLoggedOnceAndStillResolve) {
    LogCapture log;
    ASSERT_EQ(Engine::TryCurrent(), nullptr);
    auto one = std::make_unique<Plain>();
    auto two = std::make_unique<Plain>();
    // Two components were made, but only the first one is reported.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors.front().find("no engine set"), std::string::npos);
    Ref<Plain> ref(two.get());
    EXPECT_EQ(ref.Get(), two.get());
    EXPECT_NE(one->Id(), two->Id());
    two.reset();
    EXPECT_FALSE(ref);
    {
        // Reported again once an engine has been current in between.
        Engine engine;
        EngineScope scope(engine);
    }
    // The scope has closed and its engine is gone, so this component is again made without one and
    // brings the second error.
    auto three = std::make_unique<Plain>();
    EXPECT_EQ(log.errors.size(), 2u);
}

// Runs an action supplied by the test from Update or LateUpdate, so one class can trigger the
// shutdown at either point. An action left unset is skipped.
class Quitter : public Behaviour {
public:
    std::function<void()> onUpdate, onLateUpdate;
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

// The first wait puts the shutdown into a later resume by the engine instead of the StartCoroutine
// call. Both pointers are used after that wait, so what they point to must live until then.
Routine ShutsDownAfterAFrame(Engine* engine, bool* after) {
    co_yield Wait::NextFrame();
    engine->Shutdown();
    *after = true; // the body goes on to its next wait on an engine already shut down
    co_yield Wait::NextFrame();
}

class EngineShutdownTest : public EngineTest {};

TEST_F(EngineShutdownTest, ShutdownFromAnyCallbackEndsTheFrameSafely) {
    enum class From { Update, LateUpdate, Routine };
    for (const From from : {From::Update, From::LateUpdate, From::Routine}) {
        SCOPED_TRACE(static_cast<int>(from));
        std::vector<std::string> log;
        bool routineWentOn = false;
        // Behaviours both before and after the one that shuts down, each with a child.
        std::vector<Quitter*> quitters;
        for (int i = 0; i < 4; ++i) {
            GameObject* go = GameObject::Create("Q" + std::to_string(i));
            quitters.push_back(go->AddComponent<Quitter>());
            GameObject* child = GameObject::Create("Child");
            child->GetTransform()->SetParent(go->GetTransform(), false);
            child->AddComponent<Recorder>(&log);
        }
        Quitter* trigger = quitters[1];
        Engine* e = engine.get();
        if (from == From::Update) trigger->onUpdate = [e] { e->Shutdown(); };
        if (from == From::LateUpdate) trigger->onLateUpdate = [e] { e->Shutdown(); };
        if (from == From::Routine) trigger->StartCoroutine(ShutsDownAfterAFrame(e, &routineWentOn));
        // Three frames carry the routine past its wait and also step the engine after it was shut
        // down, which must do no harm.
        Frames(3);
        EXPECT_EQ(GameObject::Find("Q0"), nullptr);
        EXPECT_EQ(engine->GameObjectCount(), 0u);
        EXPECT_EQ(engine->RoutineCount(), 0u);
        // Each of the four children gets its quit and destroy callbacks exactly once, wherever the
        // shutdown came from.
        EXPECT_EQ(Only(log, "Child:Quit").size(), 4u);
        EXPECT_EQ(Only(log, "Child:OnDestroy").size(), 4u);
        // The routine calls Shutdown from its own body, so its coroutine frame has to survive
        // until the next wait for the flag to be set. In the other two cases no routine was
        // started.
        EXPECT_EQ(routineWentOn, from == From::Routine);
        EXPECT_TRUE(errors.empty());
        // Destroys the old engine while log, which its recorders write to, still exists, and gives
        // the next pass a running one.
        NewEngine();
    }
}

// Looks up, in its Awake, the objects a scene's first object needs: the last one and its own child.
class Looker : public Behaviour {
public:
    GameObject* last = nullptr;
    GameObject* childByName = nullptr;
    GameObject* childByPath = nullptr;
    std::size_t behavioursSeen = 0;

protected:
    void Awake() override {
        last = GameObject::Find("Last");
        childByName = GameObject::Find("Eyes");
        childByPath = GameObject::Find("First/Eyes");
        behavioursSeen = Object::FindObjectsOfType<Behaviour>().size();
    }
};

class SceneWakeTest : public EngineTest {
protected:
    void SetUp() override {
        // The base comes first, since it makes the engine and captures its errors.
        EngineTest::SetUp();
        SceneManager::RegisterScene(0, "Empty", [](Scene) {});
        SceneManager::RegisterScene(1, "Room", [this](Scene) {
            // Looker is added before Eyes and Last exist. Its lookups succeed only if Awake waits
            // until the whole scene has been built.
            looker = GameObject::Create("First")->AddComponent<Looker>();
            for (int i = 0; i < 3; ++i) GameObject::Create("Middle" + std::to_string(i))->AddComponent<Recorder>(&log);
            // Created after the Middle objects but placed under First, which lets the test tell
            // hierarchy order from creation order.
            GameObject* eyes = GameObject::Create("Eyes");
            eyes->GetTransform()->SetParent(looker->GetTransform(), false);
            eyes->AddComponent<Recorder>(&log);
            GameObject::Create("Last")->AddComponent<Recorder>(&log);
        });
    }
    Looker* looker = nullptr;
    std::vector<std::string> log;
};

// Requests the scene while a frame is running, and only once, however many more updates follow.
class LoadsFromUpdate : public Behaviour {
protected:
    void Update() override {
        if (!mAsked) SceneManager::LoadScene("Room");
        mAsked = true;
    }

private:
    bool mAsked = false;
};

TEST_F(SceneWakeTest, AwakeFindsEveryObjectOfTheSceneInEachWayOfLoading) {
    enum class Way { OutsideAFrame, AtAFramesEnd, InTheBackground };
    for (const Way way : {Way::OutsideAFrame, Way::AtAFramesEnd, Way::InTheBackground}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Reset so that a load whose builder never ran fails the check below instead of passing
        // with the component of an earlier pass.
        looker = nullptr;
        log.clear();
        // Removes what the previous pass left. This comes after log was cleared, so closing
        // callbacks of the old room may be in it; only the Awake lines are read below.
        SceneManager::LoadScene("Empty");
        if (way == Way::OutsideAFrame) SceneManager::LoadScene("Room");
        if (way == Way::AtAFramesEnd) {
            GameObject::Create("Loader")->AddComponent<LoadsFromUpdate>();
            Frames(1);
        }
        if (way == Way::InTheBackground) {
            auto operation = SceneManager::LoadSceneAsync("Room");
            // A background load may need several frames; the limit of five keeps one that never
            // finishes from hanging the test.
            for (int i = 0; i < 5 && !operation->IsDone(); ++i) Frames(1);
            EXPECT_TRUE(operation->IsDone());
        }
        ASSERT_NE(looker, nullptr);
        EXPECT_EQ(looker->last, GameObject::Find("Last"));
        EXPECT_NE(looker->last, nullptr);
        EXPECT_NE(looker->childByName, nullptr);
        EXPECT_EQ(looker->childByPath, looker->childByName);
        // Six are the Looker and the five recorders on Middle0 to Middle2, Eyes and Last. Loader,
        // from the scene before, must not be counted.
        EXPECT_EQ(looker->behavioursSeen, 6u);
        // Each still wakes once, in hierarchy order: a child right after its parent, then the later roots.
        const std::vector<std::string> awakeOrder = {"Eyes:Awake", "Middle0:Awake", "Middle1:Awake", "Middle2:Awake",
                                                     "Last:Awake"};
        // First does not appear in this list, because a Looker writes nothing to the log.
        std::vector<std::string> awakes;
        for (const std::string& line : log)
            if (line.ends_with(":Awake")) awakes.push_back(line);
        EXPECT_EQ(awakes, awakeOrder);
        EXPECT_TRUE(errors.empty());
    }
}

} // namespace
} // namespace Quendra::Testing
