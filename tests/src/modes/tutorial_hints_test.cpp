// The guided match teaches its controls in order on the real table: move the cue onto the target line,
// drag the focus camera, shoot with the power bar (in snooker a second shot), with only the controls of
// the current hint usable.
#include <gtest/gtest.h>
#include "tests/src/match/real_table_match.h"

#include "content/match/local_match_launcher.h"
#include "match/target_ball_focus_cam.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "match_interface/v2_spin_controller.h"
#include "modes/ingame_tutorial_manager.h"
#include "modes/move_camera_tutorial.h"
#include "modes/power_bar_tutorial.h"
#include "modes/tutorial_mode.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using Step = IngameTutorialManager::TutorialStep;

struct TutorialHints : ::testing::Test, Testing::RealTableMatch {
    Testing::AttachedInput input{engine};
    ~TutorialHints() override { WebApiConnection::IsOfflineModeEnabled = false; }
    V2MatchView* gm = nullptr;
    TutorialMode* mode = nullptr;
    IngameTutorialManager* hints = nullptr;

    bool ReadyToShoot() { return gm->IsAvailableToPlay() && gm->IsCueEnabled() && gm->States()->CurrentState() == 1; }
    Vector3 At(int id) const { return mode->BallById(id)->GetComponent<Rigidbody>()->Position(); }
    void Launch(GameType game) {
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::Tutorial;
        options.TheGameType = game;
        LocalMatchLauncher::Launch(options);
        // The hints teach only a player who is online, as a new account is in its first match.
        WebApiConnection::IsOfflineModeEnabled = false;
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
        mode = gm->Table()->GetComponentInChildren<TutorialMode>();
        hints = dynamic_cast<IngameTutorialManager*>(gm->Interface().Get()->TutorialHints);
        ASSERT_NE(hints, nullptr);
        ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 600));
        Step(10);
    }
    void Touch(bool down) {
        InputEvent e;
        e.Type = down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
        e.Position = {300, 300};
        Input::Enqueue(e);
        Step(2);
    }
    TargetBallFocusCam& Focus() { return *gm->Cameras()->FocusCam(); }
    // The player's shot along the target line, released from the power bar.
    void ShootAtTarget(float power) {
        const Vector3 d = mode->AimPoint() - At(0);
        hints->OnHitTheBall();
        gm->Commands().HitCueBall(
            QuendraNetwork::HitBallData(Vector3{d.x, 0, d.z}.Normalized(), {}, gm->CueBall()->MaxPower() * power));
        ASSERT_TRUE(StepUntil([&] { return !ReadyToShoot(); }, 60));
        ASSERT_TRUE(StepUntil([&] { return mode->Judge()->TutorialSuccess() || ReadyToShoot(); }, 12000));
        Step(10);
    }
    // The two camera hints, done as a player does them.
    void AimAndFocus() {
        ASSERT_EQ(hints->CurrentStep(), Step::MoveControl);
        // Touching off target ends the demonstration but does not complete the hint.
        gm->Cameras()->SetCueCameraOrbitSyncX(hints->GetTargetAngle() + 20.0f);
        Touch(true);
        Step(5);
        EXPECT_TRUE(hints->MoveTutorial->cameraMoved);
        EXPECT_FALSE(hints->IsCameraTutorialPlaying());
        EXPECT_EQ(hints->CurrentStep(), Step::MoveControl);
        gm->Cameras()->SetCueCameraOrbitSyncX(hints->GetTargetAngle());
        ASSERT_TRUE(StepUntil([&] { return hints->CurrentStep() == Step::FocusCamControl; }, 120));
        Touch(false);
        EXPECT_FALSE(hints->MoveTutorial->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(hints->FocusCameraTutorial->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(gm->Interface().Get()->HitPanel.Interaction()) << "no shooting before the shoot hint";
        // Only the exact upper drag limit completes the focus hint.
        Touch(true);
        Focus().DeltaY = Focus().DeltaYUpperLimit - 0.01f;
        Step(1);
        EXPECT_EQ(hints->CurrentStep(), Step::FocusCamControl);
        Focus().DeltaY = Focus().DeltaYUpperLimit;
        Step(1);
        EXPECT_EQ(hints->CurrentStep(), Step::HitControl);
        Touch(false);
        EXPECT_TRUE(hints->PowerTutorial->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(hints->IsPowerBarTutorialPlaying());
        Step(5);
        EXPECT_TRUE(gm->Interface().Get()->HitPanel.Interaction()) << "the power bar is usable for the shoot hint";
    }
};

TEST_F(TutorialHints, EightBallTeachesAimFocusAndShotInOrder) {
    Launch(GameType::EightBall);
    // The first hint demonstrates: the cue swings by itself with the line to the 8 drawn, and the HUD
    // shows only the power bar, switched off.
    EXPECT_TRUE(hints->MoveTutorial->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hints->IsCameraTutorialPlaying());
    EXPECT_TRUE(hints->IsHelperLineShown());
    EXPECT_TRUE(hints->TargetLineRenderer->Enabled());
    EXPECT_FALSE(gm->Interface().Get()->SpinController->SpinButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gm->Interface().Get()->CameraUIMgr->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gm->Interface().Get()->HitPanel.Interaction());
    const float before = gm->Cameras()->GetCueCameraOrbitSyncX();
    Step(20);
    EXPECT_NE(gm->Cameras()->GetCueCameraOrbitSyncX(), before) << "the simulated drag turns the cue";
    AimAndFocus();

    // A missed shot re-arms the shoot hint; it completes only with a made shot.
    const Vector3 away = At(0) - At(8);
    hints->OnHitTheBall();
    EXPECT_FALSE(hints->IsPowerBarTutorialPlaying()) << "the shot clears the hint's run";
    gm->Commands().HitCueBall(
        QuendraNetwork::HitBallData(Vector3{away.x, 0, away.z}.Normalized(), {}, gm->CueBall()->MaxPower() * 0.1f));
    ASSERT_TRUE(StepUntil([&] { return !ReadyToShoot(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 12000));
    EXPECT_EQ(hints->CurrentStep(), Step::HitControl);
    EXPECT_TRUE(hints->IsPowerBarTutorialPlaying());
    Step(30);
    ShootAtTarget(0.45f);
    ASSERT_TRUE(mode->Judge()->TutorialSuccess());
    Step(2);
    EXPECT_EQ(hints->CurrentStep(), Step::TutorialStepMax) << "no second shot outside snooker";
    EXPECT_FALSE(hints->PowerTutorial->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(hints->IsHelperLineShown());
}

TEST_F(TutorialHints, SnookerPlaysTheSecondShotHintAfterTheFirstPot) {
    Launch(GameType::Snooker);
    AimAndFocus();
    ShootAtTarget(0.45f);
    ASSERT_FALSE(mode->Judge()->TutorialSuccess());
    ASSERT_TRUE(mode->Judge()->IsSnookerSecondStep());
    ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 600));
    Step(5);
    EXPECT_EQ(hints->CurrentStep(), Step::SecondHitControl);
    EXPECT_TRUE(hints->SnookerPowerTutorial->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hints->SnookerPowerTutorial->IsSnookerSecondStepPlaying);
    EXPECT_TRUE(hints->IsHelperLineShown());
    EXPECT_EQ(mode->TargetBallId(), 16);
    EXPECT_TRUE(gm->Interface().Get()->HitPanel.Interaction());
}

// The cue counts as on the target line within the tolerance, both ends included, either way round 0.
TEST_F(TutorialHints, TheCueIsOnTargetWithinTheToleranceOfItsGame) {
    Launch(GameType::NineBall);
    const float target = hints->GetTargetAngle(), tolerance = hints->GetAngleDifference();
    EXPECT_FLOAT_EQ(tolerance, 0.5f);
    const struct {
        float Offset;
        bool OnTarget;
    } cases[] = {{0, true},      {0.45f, true},  {-0.45f, true}, {0.6f, false},
                 {-0.6f, false}, {360.0f, true}, {-359.8f, true}};
    for (const auto& c : cases) {
        gm->CueStick()->GetTransform()->SetRotation(Quaternion::Euler(0, target + c.Offset, 0));
        EXPECT_EQ(hints->CheckIsCueTargeted(), c.OnTarget) << "offset " << c.Offset;
    }
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// On the carom tables the gold line leads to the point: a shot along it at a fair pace makes it.
TEST_F(TutorialHints, TheTargetLineMakesTheCaromPoint) {
    for (const auto& [game, power] : {std::pair{GameType::Carom, 0.35f}, std::pair{GameType::ThreeCushion, 0.8f}}) {
        SCOPED_TRACE(std::string(EnumName(game)));
        Launch(game);
        ShootAtTarget(power);
        EXPECT_TRUE(mode->Judge()->TutorialSuccess());
    }
}

} // namespace
} // namespace Quendra
