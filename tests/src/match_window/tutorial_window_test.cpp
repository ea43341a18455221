// The guided match in the window: each hint in turn, with its title, hand and text clear of the balls;
// the frames are kept as pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include "content/match/local_match_launcher.h"
#include "content/match/windowed_match.h"
#include "match/target_ball_focus_cam.h"
#include "match/v2_camera_manager.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/ingame_tutorial_manager.h"
#include "modes/move_camera_tutorial.h"
#include "modes/power_bar_tutorial.h"
#include "modes/tutorial_manager.h"
#include "modes/tutorial_mode.h"
#include "modes/tutorial_panel.h"
#include "content/tutorial/built_in_tutorial.h"
#include "frame/localization/localization.h"
#include "platform/ui/text.h"
#include "records/web/user_data.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/input/scripted_input.h"
#include "platform/engine/transform.h"
#include "platform/ui/rect_transform.h"
#include "match/v2_cue.h"
#include "match_interface/match_gamepad_control.h"
#include "match_interface/v2_power_controller.h"
#include <cmath>
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using Step = IngameTutorialManager::TutorialStep;

// A windowed match of one type, online as a new account is, stepped at the physics step.
struct TutorialWindow : ::testing::Test {
    // Empty until Open succeeds. The helpers below dereference it without a check, so Open comes
    // before any of them.
    std::unique_ptr<WindowedMatch> match;

    // Clears the input before the window opens, so no key or touch of an earlier test carries
    // over. The offline flag is static and is written last, so the value asked for here holds
    // whatever it was before.
    void Open(QuendraService::MatchType type, bool online = true) {
        Input::Reset();
        WindowSettings settings;
        settings.VSync = false;
        settings.DeviceInput = false; // input comes from the script alone
        LocalMatchLauncher::Options options;
        options.TheMatchType = type;
        options.TheGameType = QuendraService::GameType::EightBall;
        auto opened = WindowedMatch::Open(options, settings);
        ASSERT_TRUE(opened) << opened.Error();
        match = std::move(opened.Value());
        // Started from the lobby the account is online; started directly it is not.
        WebApiConnection::IsOfflineModeEnabled = !online;
    }
    // Closes the match before clearing the input, and puts the static offline flag back to false
    // so that a direct-start case does not leak into the next test.
    void TearDown() override {
        match.reset();
        Input::Reset();
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    // Each frame advances the engine by the same fixed step, so a count of frames is a span of
    // game time, whatever the speed of the machine.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) match->GetEngine().Step(PhysicsSettings::kFixedStep);
    }
    // Tests the condition before each frame and once more at the end: one that already holds costs
    // no frame, and one met on the very last frame still counts. The condition is evaluated again
    // after it succeeds, so it must not change anything.
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) step(1);
        return done();
    }
    // Removes the picture of an earlier run first, so a file found afterwards comes from this one.
    // The capture is only requested here; the two frames let it be carried out.
    void capture(const char* name) {
        const std::string path = std::string(QUENDRA_BINARY_DIR) + "/" + name;
        std::remove(path.c_str());
        match->GetWindow().Renderer().RequestFrameCapture(path);
        step(2);
    }
    // Sends one half of a touch. A press stays down until a second call with false, so callers can
    // step frames while the finger rests on the screen.
    void touch(bool down, Vector2 at = {200, 600}) {
        InputEvent e;
        e.Type = down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
        e.Position = at;
        Input::Enqueue(e);
        step(2);
    }
};

// How the player plays the guided match: by mouse on the table and the power bar, by keys, or by pad.
enum class Device { Mouse, Keys, Pad };

struct TutorialPlayCase {
    // Becomes the test's name suffix and part of its picture names, so it must be unique and hold
    // only characters GoogleTest accepts in a name.
    const char* name;
    Device device;
    bool online; // reached from the lobby; else started directly
};

// Plays the hints through scripted devices. The test body fills gm and hints after Open, and the
// helpers rely on both. A push is framed by BeginPush and EndPush, with one Push a frame between
// them.
struct TutorialPlay : TutorialWindow, ::testing::WithParamInterface<TutorialPlayCase> {
    V2MatchView* gm = nullptr;
    IngameTutorialManager* hints = nullptr;
    // Where the scripted pointer is during a drag. Push adds to it, and BeginPush sets it back to
    // the starting point.
    Vector2 mouse{};

    // The cue's yaw less the target's, -180..180.
    float OffTarget() const {
        // Adding 540 keeps the dividend positive, as fmod takes the dividend's sign. A yaw of 350
        // with a target of 10 gives 340 + 540 = 880, then 160, then -20: the short way round, not
        // 340.
        float d =
            std::fmod(gm->CueStick()->GetTransform()->EulerAngles().y - hints->GetTargetAngle() + 540.0f, 360.0f) -
            180.0f;
        return d;
    }
    // One frame of input pushing one way (+1 or -1) along the hint's axis; none ends the push.
    void Push(bool vertical, float dir) {
        const Device device = GetParam().device;
        if (device == Device::Mouse) {
            // A vertical push of +1 lowers y by 4, a drag down the screen, while the same push is
            // the up arrow on the keys and +1 on the stick.
            mouse = mouse + (vertical ? Vector2{0, -4 * dir} : Vector2{4 * dir, 0});
            ScriptedInput::MoveMouse(mouse);
        } else if (device == Device::Keys) {
            const KeyCode plus = vertical ? KeyCode::UpArrow : KeyCode::RightArrow;
            const KeyCode minus = vertical ? KeyCode::DownArrow : KeyCode::LeftArrow;
            // The opposite key goes up first, so a change of direction never leaves both held and
            // cancelling each other.
            ScriptedInput::ReleaseKey(dir > 0 ? minus : plus);
            ScriptedInput::PressKey(dir > 0 ? plus : minus);
        } else {
            // The stick stays where it is put until the next push or until EndPush centres it.
            ScriptedInput::MoveAxis(vertical ? GamepadAxis::LeftY : GamepadAxis::LeftX, dir);
        }
        step(1);
    }
    void BeginPush() {
        // Keys and stick need no start. The mouse must reach its starting point a frame before the
        // button goes down, or the jump there could count as part of the drag.
        if (GetParam().device != Device::Mouse) return;
        mouse = {200, 560};
        ScriptedInput::MoveMouse(mouse);
        step(1);
        ScriptedInput::PressMouse(0);
        step(1);
    }
    void EndPush() {
        switch (GetParam().device) {
        case Device::Mouse: ScriptedInput::ReleaseMouse(0); break;
        case Device::Keys:
            // All four are released, since Push leaves the last key of an axis held.
            for (KeyCode k : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow})
                ScriptedInput::ReleaseKey(k);
            break;
        case Device::Pad:
            ScriptedInput::MoveAxis(GamepadAxis::LeftX, 0);
            ScriptedInput::MoveAxis(GamepadAxis::LeftY, 0);
            break;
        }
        step(2);
    }
    // Turns the cue towards the target as a player watching the line would, until the hint moves on.
    bool TurnOntoTheTarget() {
        BeginPush();
        // Six trial pushes measure which way a positive push turns the cue, so the test assumes no
        // sign for any device. No change at all means the input does not reach the cue.
        const float before = OffTarget();
        for (int i = 0; i < 6; ++i) Push(false, 1);
        const float plusTurns = OffTarget() - before;
        if (plusTurns == 0.0f) return false;
        // Pushes against the offset, judged afresh each frame, so an overshoot is corrected. With
        // an offset of 20 and trial pushes that turned it by +3 the push is -1; had they turned it
        // by -3, it is +1.
        for (int i = 0; i < 3000 && hints->CurrentStep() == Step::MoveControl; ++i)
            Push(false, (OffTarget() > 0) == (plusTurns > 0) ? -1.0f : 1.0f);
        EndPush();
        return hints->CurrentStep() == Step::FocusCamControl;
    }
    // Pushes along the vertical axis until the hint moves on, for at most 600 frames. It expects
    // the focus hint to be showing, and only arrival at the hit hint counts as success.
    bool PullTheFocusCameraBack() {
        BeginPush();
        for (int i = 0; i < 600 && hints->CurrentStep() == Step::FocusCamControl; ++i) Push(true, 1);
        EndPush();
        return hints->CurrentStep() == Step::HitControl;
    }
    // Strikes with about half the bar's power.
    void Shoot() {
        // Power wanted over power gained per second gives seconds, and dividing by the step gives
        // frames. At a rate of 0.5 and a step of 0.02 that would be 0.9 seconds, about 45 frames.
        // Keys and pad use it; the mouse sets its power by distance.
        const int hold = static_cast<int>(0.45f / MatchGamepadControl::PowerRate / PhysicsSettings::kFixedStep);
        switch (GetParam().device) {
        case Device::Mouse: {
            const Rect bar =
                dynamic_cast<UI::RectTransform*>(gm->Interface()->PowerController->GetTransform())->ScreenRect();
            ScriptedInput::MoveMouse({bar.Center().x, bar.YMax() - 30});
            step(1);
            ScriptedInput::PressMouse(0);
            step(2);
            for (int i = 1; i <= 10; ++i) {
                // Ten even moves cover 45% of the bar less a margin of 30 at each end. On a bar
                // 300 high that is 240 * 0.45 = 108, or 10.8 a frame.
                ScriptedInput::MoveMouse({bar.Center().x, bar.YMax() - 30 - (bar.height - 60) * 0.45f * i / 10.0f});
                step(1);
            }
            ScriptedInput::ReleaseMouse(0);
            break;
        }
        case Device::Keys:
            ScriptedInput::PressKey(KeyCode::Space);
            step(hold);
            ScriptedInput::ReleaseKey(KeyCode::Space);
            break;
        case Device::Pad:
            ScriptedInput::PressButton(GamepadButton::South);
            step(hold);
            ScriptedInput::ReleaseButton(GamepadButton::South);
            break;
        }
        step(2);
    }
};

TEST_P(TutorialPlay, ThePlayerTurnsTheCueFocusesAndShootsToTheEnd) {
    Open(QuendraService::MatchType::Tutorial, GetParam().online);
    // Connected after Open, because Open begins by resetting the input.
    if (GetParam().device == Device::Pad) ScriptedInput::ConnectGamepad();
    gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    ASSERT_TRUE(until([&] { return gm->IsStarted(); }, 600));
    // A started match may not yet take a shot, so the cue, the turn and state 1 are awaited as
    // well before any hint is checked.
    ASSERT_TRUE(
        until([&] { return gm->IsAvailableToPlay() && gm->IsCueEnabled() && gm->States()->CurrentState() == 1; }, 600));
    hints = dynamic_cast<IngameTutorialManager*>(gm->Interface()->TutorialHints);
    ASSERT_NE(hints, nullptr);
    auto* mode = gm->TableBuilder()->SelectedTable()->GetComponentInChildren<TutorialMode>();
    step(40);
    ASSERT_EQ(hints->CurrentStep(), Step::MoveControl);
    EXPECT_TRUE(hints->MoveTutorial->GetGameObject()->ActiveInHierarchy()) << "the first hint shows";
    // The demonstration swings the cue until the player's first input.
    step(60);
    // The case name keeps the pictures of the four cases apart, even when they run side by side.
    const std::string shot = std::string("tutorial_play_") + GetParam().name;
    capture((shot + "_move.png").c_str());
    ASSERT_TRUE(TurnOntoTheTarget()) << "off target by " << OffTarget();
    EXPECT_NEAR(OffTarget(), 0.0f, hints->GetAngleDifference());
    ASSERT_TRUE(PullTheFocusCameraBack());
    step(static_cast<int>(3.6f / PhysicsSettings::kFixedStep));
    capture((shot + "_shoot.png").c_str());
    // A miss is allowed twice. Each wait ends on success, or once the cue is back and the balls
    // rest, when the next attempt can be made.
    for (int attempt = 0; attempt < 3 && !mode->Judge()->TutorialSuccess(); ++attempt) {
        Shoot();
        until([&] { return mode->Judge()->TutorialSuccess() || (gm->IsCueEnabled() && gm->AreBallsResting()); }, 3000);
    }
    ASSERT_TRUE(mode->Judge()->TutorialSuccess()) << "the shot never went in";
    step(30);
    capture((shot + "_done.png").c_str());
    EXPECT_EQ(hints->CurrentStep(), Step::TutorialStepMax);
}

// Four cases rather than all six pairs: the mouse plays both ways of starting, while keys and pad
// take one each.
INSTANTIATE_TEST_SUITE_P(Devices, TutorialPlay,
                         ::testing::Values(TutorialPlayCase{"MouseFromTheLobby", Device::Mouse, true},
                                           TutorialPlayCase{"MouseStartedDirectly", Device::Mouse, false},
                                           TutorialPlayCase{"Keys", Device::Keys, false},
                                           TutorialPlayCase{"Pad", Device::Pad, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks the same hints without a player's steering: the camera values are set directly and a held
// touch stands for the input, so a failure here points at the hints rather than at a device.
TEST_F(TutorialWindow, EachHintShowsInTurnUntilTheShotIsMade) {
    Open(QuendraService::MatchType::Tutorial);
    auto* gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    auto ready = [&] { return gm->IsAvailableToPlay() && gm->IsCueEnabled() && gm->States()->CurrentState() == 1; };
    ASSERT_TRUE(until([&] { return gm->IsStarted(); }, 600));
    ASSERT_TRUE(until(ready, 600));
    auto* hints = dynamic_cast<IngameTutorialManager*>(gm->Interface()->TutorialHints);
    ASSERT_NE(hints, nullptr);
    auto* mode = gm->TableBuilder()->SelectedTable()->GetComponentInChildren<TutorialMode>();
    step(40);
    ASSERT_EQ(hints->CurrentStep(), Step::MoveControl);
    capture("tutorial_hint_move.png");

    // Puts the aim on the target in one go. The touch is then held while the hint is awaited, and
    // lifted only after it has moved on.
    gm->Cameras()->SetCueCameraOrbitSyncX(hints->GetTargetAngle());
    touch(true);
    ASSERT_TRUE(until([&] { return hints->CurrentStep() == Step::FocusCamControl; }, 120));
    touch(false);
    step(40);
    capture("tutorial_hint_focus.png");

    TargetBallFocusCam& focus = *gm->Cameras()->FocusCam();
    touch(true);
    // The upper limit stands for a camera pulled all the way back.
    focus.DeltaY = focus.DeltaYUpperLimit;
    ASSERT_TRUE(until([&] { return hints->CurrentStep() == Step::HitControl; }, 60));
    touch(false);
    // The hand and text come in after a second, the bar's fill loop from the third.
    step(static_cast<int>(3.6f / PhysicsSettings::kFixedStep));
    EXPECT_TRUE(hints->PowerTutorial->IsFilling());
    capture("tutorial_hint_shoot.png");

    // From the cue ball to the aim point. The height is dropped before normalizing, so the shot
    // stays level: an offset of (3, 1, 4) becomes (0.6, 0, 0.8).
    const Vector3 d = mode->AimPoint() - mode->BallById(0)->GetComponent<Rigidbody>()->Position();
    // The shot below is sent as a command and not through the power bar, so the hints are told of
    // it by hand.
    hints->OnHitTheBall();
    gm->Commands().HitCueBall(
        QuendraNetwork::HitBallData(Vector3{d.x, 0, d.z}.Normalized(), {}, gm->CueBall()->MaxPower() * 0.45f));
    ASSERT_TRUE(until([&] { return mode->Judge()->TutorialSuccess(); }, 3000));
    step(30);
    capture("tutorial_hint_done.png");
    EXPECT_EQ(hints->CurrentStep(), Step::TutorialStepMax);
}

// The first match against the computer during the first module: the first turn's text stands at the
// bottom of the screen, clear of the balls, and a tap clears it.
TEST_F(TutorialWindow, TheFirstMatchAgainstTheComputerWritesItsFirstTurnText) {
    // A shared instance, so the account, steps and position set here before Open are already in
    // place when the match starts.
    TutorialManager& tutorial = TutorialManager::Instance();
    auto user = std::make_shared<QuendraService::UserData>();
    user->TutorialState = QuendraService::TutorialState::Module1;
    WebApiConnection::IsOfflineModeEnabled = false;
    tutorial.LoadSteps(BuiltInTutorial::TutorialData());
    tutorial.BindAccount(user, false, nullptr);
    // The module is then stepped forward to the wanted place; a NextStep that fails ends the test
    // instead of looping for ever.
    ASSERT_TRUE(tutorial.ControlAndStartTutorialModule(QuendraService::TutorialState::Module1));
    while (!tutorial.IsAt(1, 4)) ASSERT_TRUE(tutorial.NextStep());
    tutorial.TutorialGameType = QuendraService::GameType::EightBall;
    Open(QuendraService::MatchType::VersusAI);
    auto* overlay = Object::FindObjectOfType<TutorialPanel>();
    ASSERT_NE(overlay, nullptr);
    auto shown = [&] { return overlay->InformationBox->ActiveInHierarchy(); };
    ASSERT_TRUE(until(shown, 20000));
    EXPECT_EQ(overlay->InformationText->GetText(), Localization::Localize("ID_TutorialModule1EightBall1"));
    // Checked before the next line reads through it, so a missing button is not confused with a
    // hidden one.
    ASSERT_TRUE(overlay->NextButton);
    EXPECT_FALSE(overlay->NextButton->ActiveInHierarchy()) << "the step has no next button";
    step(30);
    capture("tutorial_first_match_text.png");
    // The text must be gone while the finger is still down, as the release comes only after the
    // check.
    touch(true, {640, 400});
    step(1);
    EXPECT_FALSE(shown()) << "a tap clears the text";
    touch(false, {640, 400});
    tutorial.IsPlayerConnectionEnded();
}

} // namespace
} // namespace Quendra
