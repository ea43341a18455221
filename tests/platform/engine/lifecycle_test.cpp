/*
 * Records the callbacks that components receive and compares them, in order, with the expected
 * sequence. The recorders of a test write to one shared log, so the order between different
 * objects is checked as well as the order within one. Tests clear the log after setup to leave
 * only the calls under study, then run frames, toggle activity or destroy objects.
 */
#include <stdexcept>
#include "engine_fixture.h"
#include "platform/engine/application.h"
#include "platform/engine/ref.h"
#include "platform/engine/time.h"

namespace Quendra::Testing {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public EngineTest {
protected:
    Recorder* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Recorder>(&log); }
    Lines log;
};

TEST_F(LifecycleTest, FrameOrderFromCreationThroughDestroy) {
    Recorder* a = Make("A");
    // Awake and OnEnable are delivered while the component is being added, before any frame runs;
    // Start waits for the first frame.
    EXPECT_EQ(log, (Lines{"A:Awake", "A:OnEnable"}));
    log.clear();
    Frames(1); // 0.02 s with a 0.02 s fixed step: exactly one fixed step
    EXPECT_EQ(log, (Lines{"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
    log.clear();
    Object::Destroy(a->GetGameObject());
    EXPECT_TRUE(Ref<Recorder>(a)); // still there until the end of the frame
    Frames(1);
    // The frame after Destroy delivers no FixedUpdate, Update or LateUpdate to the object, only
    // its teardown.
    EXPECT_EQ(log, (Lines{"A:OnDisable", "A:OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedMidFrame) {
    Recorder* spawner = Make("Spawner");
    Recorder* victim = Make("Victim");
    // A handle is used because the victim is gone by the last checks, where a raw pointer would
    // dangle.
    Ref<Recorder> victimRef(victim);
    Ref<Recorder> child;
    bool victimAliveAfterDestroy = false;
    spawner->onUpdate = [&](Recorder&) {
        // Frame 1 lets both recorders get their Start out of the way, so the log of frame 2 holds
        // only the effects of spawning and destroying.
        if (Time::FrameCount() != 2) return;
        child = GameObject::Create("Child")->AddComponent<Recorder>(&log);
        // The victim was created after the spawner and would update after it, so destroying it
        // here takes away its Update and LateUpdate in this same frame. Its FixedUpdate had
        // already run.
        Object::Destroy(victimRef->GetGameObject());
        victimAliveAfterDestroy = static_cast<bool>(victimRef);
    };
    Frames(1);
    log.clear();
    Frames(1);
    // The child wakes at once but gets no update before its Start; the victim gets nothing more.
    EXPECT_EQ(log, (Lines{"Spawner:FixedUpdate", "Victim:FixedUpdate", "Spawner:Update", "Child:Awake",
                          "Child:OnEnable", "Spawner:LateUpdate", "Victim:OnDisable", "Victim:OnDestroy"}));
    EXPECT_TRUE(victimAliveAfterDestroy);
    EXPECT_FALSE(victimRef);
    log.clear();
    Frames(1);
    EXPECT_EQ(Only(log, "Child:"), (Lines{"Child:Start", "Child:FixedUpdate", "Child:Update", "Child:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoCallsAndStartsOnce) {
    Recorder* a = Make("A");
    a->SetEnabled(false);
    // Drops the calls from creation and from disabling, so what follows starts at the first
    // enable.
    log.clear();
    Frames(2);
    EXPECT_TRUE(log.empty());
    a->SetEnabled(true);
    Frames(1);
    a->SetEnabled(false);
    // The second enable brings OnEnable again but no second Start.
    a->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log, (Lines{"A:OnEnable", "A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate", "A:OnDisable",
                          "A:OnEnable", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationDrivesChildren) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    Recorder* child = Make("Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    // Awake was delivered while the child was still a root; it is disabled now that its parent is inactive.
    EXPECT_EQ(log, (Lines{"Child:Awake", "Child:OnEnable", "Child:OnDisable"}));
    EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
    log.clear();

    GameObject* late = GameObject::Create("Late");
    late->SetActive(false);
    late->AddComponent<Recorder>(&log);
    late->GetTransform()->SetParent(parent->GetTransform());
    // The object's own flag is now on, but activity also needs the parent to be active.
    late->SetActive(true);
    EXPECT_TRUE(log.empty()); // no Awake while the parent keeps it inactive
    parent->SetActive(true);
    // Child woke earlier and gets only OnEnable, while Late gets its delayed Awake first.
    EXPECT_EQ(log, (Lines{"Child:OnEnable", "Late:Awake", "Late:OnEnable"}));
    log.clear();
    Object::DestroyImmediate(parent);
    // The whole tree is disabled before any of it is destroyed, so OnDestroy runs when the
    // siblings are already disabled too.
    EXPECT_EQ(log, (Lines{"Child:OnDisable", "Late:OnDisable", "Child:OnDestroy", "Late:OnDestroy"}));
    EXPECT_EQ(engine->GameObjectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentDestroyedAloneAndExceptionsContained) {
    Recorder* thrower = Make("Thrower");
    thrower->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Recorder* other = Make("Other");
    Frames(1);
    // Asserted, not just expected, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    // The exception ends only the thrower's call; Other still gets its Update in the same frame.
    EXPECT_EQ(Only(log, "Other:Update").size(), 1u);

    log.clear();
    GameObject* go = other->GetGameObject();
    EXPECT_TRUE(go->RemoveComponent(other));
    // The transform cannot be removed, which is why one component remains at the end.
    EXPECT_FALSE(go->RemoveComponent(go->GetTransform()));
    Frames(1);
    EXPECT_EQ(Only(log, "Other:"), (Lines{"Other:OnDisable", "Other:OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->ComponentCount(), 1);
}

TEST_F(LifecycleTest, ApplicationHooksReachActiveBehaviours) {
    Make("A");
    Make("Off")->SetEnabled(false);
    Frames(1);
    log.clear();
    int pauseEvents = 0;
    const EventConnection pauseChangedListener = Application::PauseChanged().Add([&](bool) { ++pauseEvents; });
    Application::SetPaused(true);
    Application::SetPaused(true); // repeated report: ignored
    Application::SetPaused(false);
    engine->Shutdown();
    // One event for the pause and one for the resume; the repeated report adds none.
    EXPECT_EQ(pauseEvents, 2);
    // Off is disabled, so it gets no pause, resume or quit call and no OnDisable. It had woken, so
    // it still gets OnDestroy.
    EXPECT_EQ(log, (Lines{"A:Pause", "A:Resume", "A:Quit", "A:OnDisable", "A:OnDestroy", "Off:OnDestroy"}));
}

} // namespace
} // namespace Quendra::Testing
