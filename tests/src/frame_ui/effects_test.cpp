/*
 * Checks timed widget effects by stepping the fixture's engine by hand and reading transforms,
 * texts and active flags between steps. Each test builds its own small hierarchy under the shared
 * root, sets the effect's public fields, starts it and compares what it sees with times worked out
 * from those fields. The animator-driven effects also get a controller built in code, so a
 * trigger, a state behaviour or a clip event starts the work. Assertions sit a frame or more away
 * from the expected moment, so changing a step length or a delay means redoing the sums.
 */
#include <gtest/gtest.h>

#include "frame/widgets/i_star_animation_host.h"
#include "frame/widgets/level_up_animation.h"
#include "frame/widgets/star_end_animation_behaviour.h"
#include "frame/widgets/ui_animation.h"
#include "frame/widgets/ui_shine_effect.h"
#include "panel_fixture.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/text.h"

using namespace Quendra;
using namespace Quendra::Testing;

namespace {
struct EffectsTest : ::testing::Test, PanelFixture {};

// Stands in for the panel that star animations report to. Both kinds of call go into one list, so
// their order is visible too.
struct MainPanelDouble : Behaviour, IStarAnimationHost {
    std::vector<std::string> calls;
    void PlayStarAnimation(int index) override { calls.push_back("play " + std::to_string(index)); }
    void UpdateStarsImageAndText(int count) override { calls.push_back("update " + std::to_string(count)); }
    // Offers the panel itself as the host for routines; unlike the star, this object is never
    // switched off in the test.
    Behaviour* StarRoutineHost() override { return this; }
};
} // namespace

TEST_F(EffectsTest, RotationRestartsRatherThanStacking) {
    UI::RectTransform* icon = UI::DefaultControls::CreateElement("Glow", root);
    auto* spin = icon->GetGameObject()->AddComponent<UIAnimation>();
    spin->AnimatedObject = icon;
    spin->Speed = 2.0f;
    spin->StartRotateAnimation();
    // The second start must replace the first routine. Two running together would turn the icon 4
    // degrees a frame and end near 316 instead of 338.
    spin->StartRotateAnimation();
    Frames(1); // the routine waits one frame first
    Frames(10);
    EXPECT_NEAR(icon->LocalEulerAngles().z, 360.0f - 2.0f * 11, 0.01f) << "one rotation of -2 degrees a frame";
    // After the stop, three more frames must leave the angle at 360 - 22 = 338.
    spin->StopRotateAnimation();
    Frames(3);
    EXPECT_NEAR(icon->LocalEulerAngles().z, 338.0f, 0.01f);
}

TEST_F(EffectsTest, ShineBurstsAndResumesWithTheSweepsLeft) {
    UI::RectTransform* button = UI::DefaultControls::CreateElement("Button", root);
    UI::RectTransform* stripe = UI::DefaultControls::CreateElement("Shine", button);
    auto* shine = button->GetGameObject()->AddComponent<UIShineEffect>();
    shine->Shine = stripe;
    shine->StartPosition = {-100, 0};
    shine->EndPosition = {100, 0};
    shine->RepeatCount = 2;
    shine->RepeatIntervalSecond = 0.5f;
    shine->AnimationIntervalSecond = 2.0f;
    shine->Speed = 2.0f; // a sweep takes 0.5 s
    shine->Play();
    // Within a burst each new sweep starts back at the left; the counter resets after the third.
    std::vector<int> counts{0};
    int restarts = 0;
    float lastX = stripe->AnchoredPosition().x;
    // Runs until the counter has gone up and come back to 0, or for at most 80 steps (8 s). The
    // size check is needed because the list starts with 0 and would otherwise end the loop at
    // once.
    for (int i = 0; i < 80 && !(counts.size() > 1 && counts.back() == 0); ++i) {
        Frames(1, 0.1);
        // Within a sweep x only grows, so a drop marks a new sweep. Three sweeps give two drops,
        // since the first has nothing before it.
        if (stripe->AnchoredPosition().x < lastX) ++restarts;
        lastX = stripe->AnchoredPosition().x;
        if (shine->ShowedShineEffect() != counts.back()) counts.push_back(shine->ShowedShineEffect());
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(restarts, 2) << "three sweeps in the burst";
    EXPECT_FLOAT_EQ(stripe->AnchoredPosition().x, 100.0f) << "waits at the end during the burst pause";
    // Ten steps make 1 s, which is still inside the 2 s pause, so no new sweep may have been
    // counted.
    Frames(10, 0.1);
    EXPECT_EQ(shine->ShowedShineEffect(), 0) << "the burst pause lasts 2 s";

    // A fresh burst: disabled after its first sweep, re-enabled with the remaining count.
    shine->RepeatCount = 2;
    shine->Play();
    for (int i = 0; i < 30 && shine->ShowedShineEffect() == 0; ++i) Frames(1, 0.1);
    ASSERT_EQ(shine->ShowedShineEffect(), 1);
    shine->SetEnabled(false);
    // Disabling writes the sweeps still owed back into the public field: 2 set, 1 shown, 1 left.
    // Code that reuses the effect has to set RepeatCount again for a full burst.
    EXPECT_EQ(shine->RepeatCount, 1);
    const float parked = stripe->AnchoredPosition().x;
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(stripe->AnchoredPosition().x, parked);
    shine->SetEnabled(true);
    Frames(2, 0.1);
    EXPECT_NE(stripe->AnchoredPosition().x, parked);
}

TEST_F(EffectsTest, StarEndHandsOverAndWrapsAtNine) {
    // main panel -> star container -> star animator
    GameObject* main = UI::DefaultControls::CreateElement("MainPanel", root)->GetGameObject();
    auto* panel = main->AddComponent<MainPanelDouble>();
    UI::RectTransform* container = UI::DefaultControls::CreateElement("Stars", main->GetComponent<UI::RectTransform>());
    UI::RectTransform* star = UI::DefaultControls::CreateElement("Star", container);
    auto controller = std::make_shared<UI::AnimatorController>();
    controller->Parameter("State", UI::AnimatorParameterType::Int, -1)
        .Parameter("Play", UI::AnimatorParameterType::Trigger);
    controller->State("Idle");
    // The state stores a factory rather than an instance, and the panel is not handed to the
    // behaviour here; it has to reach its host from the star it runs on.
    controller->State("End").behaviours.push_back([] { return std::make_unique<StarEndAnimationBehaviour>(); });
    controller->Transition("Idle", "End", {{"Play"}});
    controller->Transition("End", "Idle", {{"State", UI::AnimatorConditionMode::Less, 0}});
    auto* animator = star->GetGameObject()->AddComponent<UI::Animator>();
    animator->SetController(controller);

    // Set before the trigger, because the default of -1 already satisfies the End to Idle
    // condition and the end state could be left straight away.
    animator->SetInteger("State", 9);
    animator->SetTrigger("Play");
    // A zero-length advance takes the transition without using up any of the 0.3 s delay.
    animator->Advance(0.0f);
    Frames(2, 0.1);
    EXPECT_TRUE(panel->calls.empty()) << "the hand-over waits 0.3 s";
    // Now 0.5 s have passed. The star after index 9 is index 0, hence "play 0" and not "play 10".
    Frames(3, 0.1);
    EXPECT_EQ(panel->calls, std::vector<std::string>{"play 0"});
    // Leaving the end state updates the count and switches the star off.
    animator->SetInteger("State", -1);
    animator->Advance(0.0f);
    EXPECT_EQ(panel->calls.back(), "update 0");
    EXPECT_FALSE(star->GetGameObject()->ActiveSelf());
}

TEST_F(EffectsTest, LevelUpClipEventWritesTheLevel) {
    UI::RectTransform* popup = UI::DefaultControls::CreateElement("LevelUp", root);
    UI::Text* text = UI::DefaultControls::CreateText("Level", popup, "4");
    GameObject* particle = UI::DefaultControls::CreateElement("Particles", popup)->GetGameObject();
    particle->SetActive(false);
    auto clip = std::make_shared<UI::AnimationClip>();
    clip->name = "LevelUp";
    // The scale curve is constant, so it changes nothing on screen; its last key at 0.6 s gives
    // the clip a length that contains the event at 0.3 s.
    clip->Track("", UI::AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.6f, 1.0f}}).Event(0.3f, "ChangeLevelText");
    auto controller = std::make_shared<UI::AnimatorController>();
    controller->Parameter("Play", UI::AnimatorParameterType::Trigger);
    controller->State("Idle");
    controller->State("Play", clip);
    controller->Transition("Idle", "Play", {{"Play"}});
    auto* animator = popup->GetGameObject()->AddComponent<UI::Animator>();
    animator->SetController(controller);
    // Placed on the same object as the animator, where the clip event finds its handler by name.
    // Renaming the handler without the event string would leave the text at "4".
    auto* levelUp = popup->GetGameObject()->AddComponent<LevelUpAnimation>();
    levelUp->LevelUpAnimator = animator;
    levelUp->LevelText = text;
    levelUp->Particle = particle;

    levelUp->PlayAnimation(5, 0.5f);
    EXPECT_TRUE(particle->ActiveSelf());
    // At 0.4 s the trigger has not been set, so the old text must stand. The next check is at 0.9
    // s, past the event at 0.5 + 0.3 = 0.8 s.
    Frames(4, 0.1);
    EXPECT_EQ(text->GetText(), "4");
    Frames(5, 0.1); // trigger at 0.5 s, event 0.3 s into the clip
    EXPECT_EQ(text->GetText(), "5");
    // Total time is now 1.7 s, past the particle switch-off at 0.5 + 1 = 1.5 s.
    Frames(8, 0.1);
    EXPECT_FALSE(particle->ActiveSelf()) << "particles off 1 s after the trigger";
    levelUp->ResetAnimation();
    EXPECT_FALSE(animator->GetBool("Play"));
}
