/*
 * Drives an animator through a small panel state machine and checks its states, the animated alpha
 * and the clip's event. The fixture builds one object with a canvas group, an event receiver and
 * the animator, so a clip's effect can be read from its neighbours. State changes are written to a
 * global log by behaviours attached to the states. Time moves only when a test calls Advance or
 * steps the engine.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/i_animation_event_receiver.h"

using namespace Quendra;
using namespace Quendra::UI;

namespace {

// Global because the recorders are made by factories and the tests hold no pointer to them; SetUp
// clears it for each test.
std::vector<std::string> gLog;

struct Recorder : StateMachineBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { gLog.push_back("enter " + info.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { gLog.push_back("exit " + info.name); }
};

// Counts how often the clip's event arrives. The handler is registered in Awake under the same
// name the clip uses.
struct Receiver : Behaviour, IAnimationEventReceiver {
    int calls = 0;
    void Awake() override {
        RegisterAnimationEvent("ChangeLevelText", [this](const AnimationEvent&) { ++calls; });
    }
};

// Default -> (FadeIn) -> Showing (0.5 s, alpha 0..1) -> at its end -> Shown; FadeOut from any state -> Hidden.
std::shared_ptr<AnimatorController> PanelController() {
    auto c = std::make_shared<AnimatorController>();
    c->Parameter("FadeIn", AnimatorParameterType::Trigger).Parameter("FadeOut", AnimatorParameterType::Trigger);
    // The default of -1 is what the re-enabling test expects to find again after setting 9.
    c->Parameter("State", AnimatorParameterType::Int, -1).Parameter("Highlighted", AnimatorParameterType::Bool);
    auto showing = std::make_shared<AnimationClip>();
    showing->name = "Showing";
    // Alpha rises in a straight line over half a second, so it equals the normalized time, and the
    // event sits exactly halfway. The empty path stands for the animator's own object.
    showing->Track("", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.5f, 1.0f}}).Event(0.25f, "ChangeLevelText");
    // The states take a factory, not an instance, and each call makes a new recorder.
    auto make = [] { return std::make_unique<Recorder>(); };
    c->State("Default").behaviours.push_back(make);
    c->State("Showing", showing).behaviours.push_back(make);
    c->State("Shown").behaviours.push_back(make);
    c->State("Hidden").behaviours.push_back(make);
    c->State("Counted").behaviours.push_back(make);
    c->Transition("Default", "Showing", {{"FadeIn"}});
    // With no condition to meet, this transition waits only for the clip to end.
    c->Transition("Showing", "Shown").hasExitTime = true;
    // An empty source name means the transition can start from any state.
    c->Transition("", "Hidden", {{"FadeOut"}});
    c->Transition("Shown", "Counted",
                  {{"State", AnimatorConditionMode::Equals, 3}, {"Highlighted", AnimatorConditionMode::If}});
    return c;
}

struct AnimatorTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    GameObject* go = nullptr;
    Animator* animator = nullptr;
    CanvasGroup* group = nullptr;
    Receiver* receiver = nullptr;
    void SetUp() override {
        gLog.clear();
        go = GameObject::Create("Panel");
        group = go->AddComponent<CanvasGroup>();
        receiver = go->AddComponent<Receiver>();
        animator = go->AddComponent<Animator>();
        // Setting the controller enters Default at once, so the log already has one line before a
        // test advances time.
        animator->SetController(PanelController());
    }
};

} // namespace

TEST_F(AnimatorTest, TriggersExitTimeBehavioursAndClipEvents) {
    EXPECT_EQ(gLog, std::vector<std::string>{"enter Default"});
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Default"));
    animator->SetTrigger("FadeIn");
    // A step of zero evaluates the transitions without moving the clip, so Showing starts at time
    // 0.
    animator->Advance(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Showing"));
    EXPECT_FALSE(animator->GetBool("FadeIn")) << "the transition consumed its trigger";
    animator->Advance(0.2f);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    // 0.2 s of a 0.5 s clip is 0.4, and the alpha has the same value.
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-4f);
    EXPECT_NEAR(info.length, 0.5f, 1e-4f);
    EXPECT_NEAR(group->Alpha(), 0.4f, 1e-4f);
    EXPECT_EQ(receiver->calls, 0);
    animator->Advance(0.1f); // crosses the event at 0.25 s
    EXPECT_EQ(receiver->calls, 1);
    // The clip would stand at 0.2 + 0.1 + 0.3 = 0.6 s, past its 0.5 s. The last key's alpha of 1
    // must still be applied, and the event must not fire a second time.
    animator->Advance(0.3f); // past the end: the exit-time transition fires
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shown"));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(receiver->calls, 1);
    // Int and bool conditions must both hold.
    animator->SetInteger("State", 3);
    animator->Advance(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shown"));
    animator->SetBool("Highlighted", true);
    animator->Advance(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Counted"));
    animator->SetTrigger("FadeOut");
    animator->Advance(0.0f);
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"enter Default", "exit Default", "enter Showing", "exit Showing", "enter Shown",
                                        "exit Shown", "enter Counted", "exit Counted", "enter Hidden"}));
}

TEST_F(AnimatorTest, PlayResetTriggersAndRestartOnEnable) {
    // Half of the clip is 0.25 s, exactly the event's time. Play applies the pose at once, so
    // alpha is 0.5 without an Advance.
    animator->Play("Showing", 0, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Showing"));
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(receiver->calls, 0) << "starting past an event does not fire it";
    animator->SetTrigger("FadeOut");
    // Were the trigger still set, the next Advance would lead to Hidden, which is reachable from
    // any state.
    animator->ResetTrigger("FadeOut");
    animator->Advance(0.01f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Showing"));
    // An unknown state name leaves the current state playing.
    animator->Play("NoSuchState");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Showing"));
    animator->SetInteger("State", 9);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Default"));
    EXPECT_EQ(animator->GetInteger("State"), -1) << "parameters return to their defaults";
    // Advancing through the engine's clock works as well.
    animator->SetTrigger("FadeIn");
    // No direct Advance here: the engine's step has to update the animator and take the
    // transition.
    engine.Step(0.05);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Showing"));
}
