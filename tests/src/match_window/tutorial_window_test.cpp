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
#include "match/v2_korvel_game_manager.h"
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
#include "web/records/user_data.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "realtime/records/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using Step = IngameTutorialManager::TutorialStep;

// A windowed match of one type, online as a new account is, stepped at the physics step.
struct TutorialWindow : ::testing::Test {
    std::unique_ptr<WindowedMatch> match;

    void Open(QuendraService::MatchType type) {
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
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    void TearDown() override {
        match.reset();
        Input::Reset();
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) match->GetEngine().Step(PhysicsSettings::kFixedStep);
    }
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) step(1);
        return done();
    }
    void capture(const char* name) {
        const std::string path = std::string(QUENDRA_BINARY_DIR) + "/" + name;
        std::remove(path.c_str());
        match->GetWindow().Renderer().RequestFrameCapture(path);
        step(2);
    }
    void touch(bool down, Vector2 at = {200, 600}) {
        InputEvent e;
        e.Type = down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
        e.Position = at;
        Input::Enqueue(e);
        step(2);
    }
};

TEST_F(TutorialWindow, EachHintShowsInTurnUntilTheShotIsMade) {
    Open(QuendraService::MatchType::Tutorial);
    auto* gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2KorvelGameManager>();
    auto ready = [&] {
        return gm->IsAvailableToPlay() && gm->IsCueEnabled() && gm->GameStateManager->CurrentState() == 1;
    };
    ASSERT_TRUE(until([&] { return gm->IsGameStarted; }, 600));
    ASSERT_TRUE(until(ready, 600));
    auto* hints = dynamic_cast<IngameTutorialManager*>(gm->IngameUIManager->TutorialHints);
    ASSERT_NE(hints, nullptr);
    auto* mode = gm->TableInstantiator->SelectedTable()->GetComponentInChildren<TutorialMode>();
    step(40);
    ASSERT_EQ(hints->CurrentStep(), Step::MoveControl);
    capture("tutorial_hint_move.png");

    gm->GameCameraManager->SetCueCameraOrbitSyncX(hints->GetTargetAngle());
    touch(true);
    ASSERT_TRUE(until([&] { return hints->CurrentStep() == Step::FocusCamControl; }, 120));
    touch(false);
    step(40);
    capture("tutorial_hint_focus.png");

    TargetBallFocusCam& focus = *gm->GameCameraManager->FocusCam();
    touch(true);
    focus.DeltaY = focus.DeltaYUpperLimit;
    ASSERT_TRUE(until([&] { return hints->CurrentStep() == Step::HitControl; }, 60));
    touch(false);
    // The hand and text come in after a second, the bar's fill loop from the third.
    step(static_cast<int>(3.6f / PhysicsSettings::kFixedStep));
    EXPECT_TRUE(hints->PowerTutorial->IsFilling());
    capture("tutorial_hint_shoot.png");

    const Vector3 d = mode->AimPoint() - mode->BallById(0)->GetComponent<Rigidbody>()->Position();
    hints->OnHitTheBall();
    gm->HitCueBall(
        QuendraNetwork::HitBallData(Vector3{d.x, 0, d.z}.Normalized(), {}, gm->WhiteBall->MaxPower() * 0.45f));
    ASSERT_TRUE(until([&] { return mode->Judge()->TutorialSuccess(); }, 3000));
    step(30);
    capture("tutorial_hint_done.png");
    EXPECT_EQ(hints->CurrentStep(), Step::TutorialStepMax);
}

// The first match against the computer during the first module: the first turn's text stands at the
// bottom of the screen, clear of the balls, and a tap clears it.
TEST_F(TutorialWindow, TheFirstMatchAgainstTheComputerWritesItsFirstTurnText) {
    TutorialManager& tutorial = TutorialManager::Instance();
    auto user = std::make_shared<QuendraService::UserData>();
    user->TutorialState = QuendraService::TutorialState::Module1;
    WebApiConnection::IsOfflineModeEnabled = false;
    tutorial.LoadSteps(BuiltInTutorial::TutorialData());
    tutorial.BindAccount(user, false, nullptr);
    ASSERT_TRUE(tutorial.ControlAndStartTutorialModule(QuendraService::TutorialState::Module1));
    while (!tutorial.IsAt(1, 4)) ASSERT_TRUE(tutorial.NextStep());
    tutorial.TutorialGameType = QuendraService::GameType::EightBall;
    Open(QuendraService::MatchType::VersusAI);
    auto* overlay = Object::FindObjectOfType<TutorialPanel>();
    ASSERT_NE(overlay, nullptr);
    auto shown = [&] { return overlay->InformationBox->ActiveInHierarchy(); };
    ASSERT_TRUE(until(shown, 20000));
    EXPECT_EQ(overlay->InformationText->GetText(), Localization::Localize("ID_TutorialModule1EightBall1"));
    ASSERT_TRUE(overlay->NextButton);
    EXPECT_FALSE(overlay->NextButton->ActiveInHierarchy()) << "the step has no next button";
    step(30);
    capture("tutorial_first_match_text.png");
    touch(true, {640, 400});
    step(1);
    EXPECT_FALSE(shown()) << "a tap clears the text";
    touch(false, {640, 400});
    tutorial.IsPlayerConnectionEnded();
}

} // namespace
} // namespace Quendra
