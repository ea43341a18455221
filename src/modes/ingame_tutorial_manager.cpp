/*
 * Runs the guided match's hints in order: turn the cue, raise the focus camera, shoot and, in
 * snooker, shoot again. Initialize subscribes to the hints' completion events, whose handlers
 * advance the step; CheckTutorials plays the hint of the current step and sets the controls that
 * go with it. A finished camera hint leads straight to the next hint, while a finished shot hint
 * only advances the step and leaves the rest to the next CheckTutorials call. Update keeps the
 * aiming line on the balls and records when the cue passes over the target, which the move hint
 * reads together with the goal checks here.
 */
#include "modes/ingame_tutorial_manager.h"

#include <cmath>
#include "match/target_ball_focus_cam.h"
#include "match/v2_aim_helper.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_mouse_orbiter.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "modes/move_camera_tutorial.h"
#include "modes/power_bar_tutorial.h"
#include "modes/tutorial_mode.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/line_renderer.h"
#include "table/cross_platform_input.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "records/web/player_state.h"

namespace Quendra {

using QuendraService::GameType;
using QuendraService::PlayerState;

namespace {
// The yaw in 0..360 degrees.
float Wrapped(float degrees) {
    // fmod keeps the sign of its input, so a negative remainder is moved up by one turn: -30
    // becomes 330, while 725 becomes 5.
    const float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}
} // namespace

void IngameTutorialManager::Start() {
    // Initialize may have run already with a hub passed in; a second run from here would put the
    // sequence back to MoveControl.
    if (!mInitialized) Initialize(IngameUI.Get());
}

void IngameTutorialManager::Initialize(IngameUIManager* ingameUIManager) {
    // Has to come before IngameUI is replaced, because the power bar's handler is removed through
    // the previous hub. It also keeps a repeated Initialize from subscribing twice.
    Unsubscribe();
    mInitialized = true;
    IngameUI = Ref<IngameUIManager>(ingameUIManager);
    if (ingameUIManager) ingameUIManager->TutorialHints = this;
    if (MoveTutorial) MoveTutorial->Initialize(this);
    if (FocusCameraTutorial) FocusCameraTutorial->Initialize(this);
    if (PowerTutorial) PowerTutorial->Initialize(this);
    if (SnookerPowerTutorial) SnookerPowerTutorial->Initialize(this);
    mCurrentTutorialStep = TutorialStep::MoveControl;
    if (ingameUIManager) ingameUIManager->SetHitPanelInteraction(false, false);
    DisableHelperLine();
    IsHitTheBall = false;
    const Ref<IngameTutorialManager> self(this);
    if (MoveTutorial)
        mMoveToken = MoveTutorial->TutorialCompleted.Add(self.Get(), [self] {
            IngameTutorialManager* m = self.Get();
            // A completion that arrives once the step has moved on is ignored; otherwise it would
            // push the sequence past a hint that has not been completed.
            if (!m || m->mCurrentTutorialStep != TutorialStep::MoveControl) return;
            m->IncrementTutorialStep();
            m->CheckTutorials();
        });
    if (FocusCameraTutorial)
        mFocusToken = FocusCameraTutorial->TutorialCompleted.Add(self.Get(), [self] {
            IngameTutorialManager* m = self.Get();
            if (!m || m->mCurrentTutorialStep != TutorialStep::FocusCamControl) return;
            m->IncrementTutorialStep();
            m->CheckTutorials();
        });
    if (PowerTutorial)
        mPowerToken = PowerTutorial->TutorialCompleted.Add(self.Get(), [self] {
            IngameTutorialManager* m = self.Get();
            if (!m) return;
            if (PowerBarTutorial* bar = m->PowerTutorial.Get()) bar->PowerBarInteracted = true;
            // The power hint completes while this flag is set and the shot counts as made, so
            // clearing it keeps one shot from completing the hint on every frame.
            m->IsHitTheBall = false;
            // The next judgement plays the following hint.
            m->IncrementTutorialStep();
        });
    if (SnookerPowerTutorial)
        mSnookerToken = SnookerPowerTutorial->TutorialCompleted.Add(self.Get(), [self] {
            if (IngameTutorialManager* m = self.Get()) m->IncrementTutorialStep();
        });
    // Using the real bar ends the demonstration, not the step: the step advances only when the
    // hint reports completion. The snooker hint is stopped only while its second step is playing.
    if (V2PowerController* bar = ingameUIManager ? ingameUIManager->PowerController.Get() : nullptr)
        mBarToken = bar->PowerBarInteracted.Add(self.Get(), [self] {
            IngameTutorialManager* m = self.Get();
            if (!m) return;
            if (PowerBarTutorial* hint = m->PowerTutorial.Get()) hint->Stop();
            if (PowerBarTutorial* snooker = m->SnookerPowerTutorial.Get();
                snooker && snooker->IsSnookerSecondStepPlaying)
                snooker->Stop();
        });
}

// Removes the handlers that were added and zeroes the tokens. A zero token means not subscribed,
// so calling this again, or before Initialize, removes nothing.
void IngameTutorialManager::Unsubscribe() {
    if (MoveTutorial && mMoveToken) MoveTutorial->TutorialCompleted.Remove(mMoveToken);
    if (FocusCameraTutorial && mFocusToken) FocusCameraTutorial->TutorialCompleted.Remove(mFocusToken);
    if (PowerTutorial && mPowerToken) PowerTutorial->TutorialCompleted.Remove(mPowerToken);
    if (SnookerPowerTutorial && mSnookerToken) SnookerPowerTutorial->TutorialCompleted.Remove(mSnookerToken);
    if (IngameUIManager* ui = IngameUI.Get())
        if (V2PowerController* bar = ui->PowerController.Get(); bar && mBarToken)
            bar->PowerBarInteracted.Remove(mBarToken);
    mMoveToken = mFocusToken = mPowerToken = mSnookerToken = mBarToken = 0;
}

void IngameTutorialManager::OnDestroy() {
    Unsubscribe();
    // The hub's pointer is cleared only if it still names this manager, so a manager registered
    // later keeps its place.
    if (IngameUIManager* ui = IngameUI.Get(); ui && ui->TutorialHints == this) ui->TutorialHints = nullptr;
}

V2MatchView* IngameTutorialManager::GameManager() const {
    const IngameUIManager* ui = IngameUI.Get();
    return ui ? ui->GameManager.Get() : nullptr;
}

GameType IngameTutorialManager::TutorialGameType() const {
    const V2MatchView* gm = GameManager();
    // Without a match the game type falls back to nine-ball, which gives the default tolerance in
    // GetAngleDifference and makes IsSnooker false.
    return gm ? gm->TheGameType() : GameType::NineBall;
}

bool IngameTutorialManager::IsItMyTurn() const {
    const V2MatchView* gm = GameManager();
    return gm && gm->Players() && gm->Players()->IsItMyTurn();
}

void IngameTutorialManager::StopAllOverlays() {
    if (MoveTutorial) MoveTutorial->Stop();
    if (FocusCameraTutorial) FocusCameraTutorial->Stop();
    if (PowerTutorial) PowerTutorial->Stop();
    if (SnookerPowerTutorial) SnookerPowerTutorial->Stop();
}

void IngameTutorialManager::LockVerticalRotation(bool locked) {
    const V2MatchView* gm = GameManager();
    const V2CameraManager* cameras = gm ? gm->Cameras() : nullptr;
    if (V2MouseOrbiter* rig = cameras ? cameras->CueCameraOrbiter() : nullptr) rig->IsYRotationLocked = locked;
}

// Playing a hint does not advance the step, so a call made while the step is unfinished plays the
// same hint again. Only the completion handlers move the sequence forward.
void IngameTutorialManager::CheckTutorials() {
    // Offline too: without its hints the guided match keeps its shot controls off and cannot be played.
    V2MatchView* gm = GameManager();
    IngameUIManager* ui = IngameUI.Get();
    if (!gm || !ui) return;
    if (!gm->Is(V2MatchKind::Tutorial)) {
        if (GameObject* tip = ChangeCameraTutorial.Get()) tip->SetActive(false);
        StopAllOverlays();
        return;
    }
    switch (mCurrentTutorialStep) {
    case TutorialStep::MoveControl:
        gm->Commands().SendPlayerState(PlayerState::TutorialSeen);
        // The target-ball focus camera, quietly.
        if (V2CameraUIManager* camera = ui->CameraUIMgr.Get()) camera->SelectCamera(2, false);
        // The lock set here also holds through the focus camera step and is released when a shot
        // step is played.
        LockVerticalRotation(true);
        DrawHelperLine();
        if (MoveTutorial) MoveTutorial->Play();
        CrossPlatformInput::SetGameplayInput(true);
        ui->SetEnableMouseAim(true);
        ui->SetHitPanelInteraction(false, false);
        SetUIElementsActivity();
        gm->Commands().SendPlayerState(PlayerState::TutorialStart);
        break;
    case TutorialStep::FocusCamControl:
        SetUIElementsActivity();
        if (FocusCameraTutorial) FocusCameraTutorial->Play();
        break;
    case TutorialStep::HitControl:
        SetUIElementsActivity();
        LockVerticalRotation(false);
        if (PowerTutorial) PowerTutorial->Play();
        break;
    // The controls are not set again here, because IncrementTutorialStep already did so on
    // entering this step. The helper line is drawn afresh for the second shot.
    case TutorialStep::SecondHitControl:
        if (PowerTutorial) PowerTutorial->Stop();
        LockVerticalRotation(false);
        DrawHelperLine();
        if (SnookerPowerTutorial) SnookerPowerTutorial->Play();
        break;
    case TutorialStep::TutorialStepMax: break;
    }
}

// Moves one step on and stops at TutorialStepMax. From HitControl, snooker goes to
// SecondHitControl (2 to 3), while other games go on to TutorialStepMax (2 to 4). IsSnooker
// matches GameType::Snooker alone, so PowerSnooker skips the second shot too.
void IngameTutorialManager::IncrementTutorialStep() {
    if (mCurrentTutorialStep < TutorialStep::TutorialStepMax)
        mCurrentTutorialStep = static_cast<TutorialStep>(static_cast<int>(mCurrentTutorialStep) + 1);
    // The second shot is snooker's only.
    if (mCurrentTutorialStep == TutorialStep::SecondHitControl && !IsSnooker())
        mCurrentTutorialStep = TutorialStep::TutorialStepMax;
    SetUIElementsActivity();
}

void IngameTutorialManager::SetUIElementsActivity() {
    IngameUIManager* ui = IngameUI.Get();
    if (!ui) return;
    if (IngameHUD* hud = ui->IngameHUD.Get()) hud->SetMenuButtonInteraction(false);
    if (V2SpinController* spin = ui->SpinController.Get())
        if (IngameButton* button = spin->SpinButton.Get()) button->GetGameObject()->SetActive(false);
    if (V2CameraUIManager* camera = ui->CameraUIMgr.Get()) camera->GetGameObject()->SetActive(false);
    const TutorialStep s = mCurrentTutorialStep;
    // The hit panel stays off during both camera steps, so no shot can be taken from it before the
    // aim is taught. TutorialStepMax keeps it on, leaving the player able to shoot after the last
    // hint.
    const bool shooting = s == TutorialStep::HitControl || s == TutorialStep::TutorialStepMax ||
                          (IsSnooker() && s == TutorialStep::SecondHitControl);
    ui->SetHitPanelInteraction(shooting, false);
}

// The two points must exist before RefreshHelperLine writes to indices 0 and 1. The flag makes
// Update repeat that refresh each frame.
void IngameTutorialManager::DrawHelperLine() {
    mHelperLine = true;
    if (LineRenderer* line = TargetLineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetEnabled(true);
    }
    RefreshHelperLine();
}

// Clearing the flag matters as much as hiding the line: while it is set, Update goes on writing
// new end points over the zeroed ones.
void IngameTutorialManager::DisableHelperLine() {
    mHelperLine = false;
    if (LineRenderer* line = TargetLineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, {});
        line->SetPosition(1, {});
        line->SetEnabled(false);
    }
}

void IngameTutorialManager::RefreshHelperLine() {
    LineRenderer* line = TargetLineRenderer.Get();
    const TutorialMode* mode = Mode.Get();
    if (!line || !mode) return;
    // From the cue ball to the shot's object ball where they are drawn; the balls are placed a few
    // physics steps after the layout is asked for, so the line follows them.
    const V2Ball* cue = mode->BallById(0);
    const SynchronizedRenderObject* from = cue ? cue->RenderedBall.Get() : nullptr;
    if (!from) return;
    const V2MatchView* gm = GameManager();
    const float scale = gm ? gm->RenderScaleMultiplier() : 1.0f;
    const Vector3 a = from->GetGameObject()->GetTransform()->Position();
    // The direction is measured between table positions, flattened, then scaled and added to the
    // drawn cue ball. With a scale of 2, an offset of (3, 0.5, 4) becomes (3, 0, 4) and the line
    // ends at a + (6, 0, 8), level with its start.
    Vector3 toAim = mode->AimPoint() - cue->GetTransform()->Position();
    toAim.y = 0;
    line->SetPosition(0, a);
    line->SetPosition(1, a + toAim * scale);
    // A fifth of a ball wide, drawn at the ball's scale.
    const V2CueBall* white = gm ? gm->CueBall() : nullptr;
    // With a radius of 1 and a scale of 2 the width is 0.4. A radius of 1 stands in when there is
    // no cue ball.
    line->StartWidth = line->EndWidth = (white ? white->GetRadius() : 1.0f) * scale * 0.2f;
}

void IngameTutorialManager::Update() {
    if (mHelperLine) RefreshHelperLine();
    // Sweeps matter only to the move hint, so they are not tracked in later steps.
    if (mCurrentTutorialStep == TutorialStep::MoveControl) TrackSweep();
}

float IngameTutorialManager::GetTargetAngle() const {
    const TutorialMode* mode = Mode.Get();
    return mode ? mode->GetTargetAngle() : 0.0f;
}

// The tolerance applies to either side of the target: 0.3 degrees off passes in snooker but fails
// in carom, where the limit is 0.1.
float IngameTutorialManager::GetAngleDifference() const {
    switch (TutorialGameType()) {
    case GameType::Carom:
    case GameType::ThreeCushion: return 0.1f;
    case GameType::Snooker:
    case GameType::PowerSnooker: return 0.4f;
    default: return 0.5f;
    }
}

std::optional<float> IngameTutorialManager::YawFromTarget() const {
    const V2MatchView* gm = GameManager();
    V2Cue* cue = gm ? gm->CueStick() : nullptr;
    if (!cue) return std::nullopt;
    // The nearer way round, so a target near 0 degrees is met from both sides.
    float difference = Wrapped(cue->transform()->EulerAngles().y) - Wrapped(GetTargetAngle());
    if (difference > 180.0f) difference -= 360.0f;
    if (difference < -180.0f) difference += 360.0f;
    return difference;
}

bool IngameTutorialManager::CheckIsCueTargeted() const {
    // Without a cue there is no difference, and the cue counts as off target.
    const std::optional<float> difference = YawFromTarget();
    return difference && std::fabs(*difference) <= GetAngleDifference();
}

void IngameTutorialManager::TrackSweep() {
    // A drag or key turns the cue by more than the tolerance in a frame: passing over the target counts.
    const std::optional<float> now = YawFromTarget();
    // A sweep is a change of sign between two frames with a small jump. Going from 3 to -2 degrees
    // is a jump of 5 and counts. Going from 179 to -179 also changes sign, but on the far side of
    // the circle; its jump of 358 is over the 10 degree limit and is rejected.
    mSweptOverTarget = now && mLastYawFromTarget && std::signbit(*now) != std::signbit(*mLastYawFromTarget) &&
                       std::fabs(*now - *mLastYawFromTarget) < kMaxSweepDegrees;
    // Stored even when empty, so after a frame without a cue the next yaw is not compared with an
    // outdated one.
    mLastYawFromTarget = now;
}

bool IngameTutorialManager::CheckFocusCamAngle() const {
    const V2MatchView* gm = GameManager();
    const V2CameraManager* cameras = gm ? gm->Cameras() : nullptr;
    const TargetBallFocusCam* focus = cameras ? cameras->FocusCam() : nullptr;
    // The comparison is exact: the goal is met at the limit itself, not near it.
    return focus && focus->DeltaY == focus->DeltaYUpperLimit;
}

bool IngameTutorialManager::HasBallInFocus() const {
    const V2MatchView* gm = GameManager();
    const V2CameraManager* cameras = gm ? gm->Cameras() : nullptr;
    const TargetBallFocusCam* focus = cameras ? cameras->FocusCam() : nullptr;
    // The position (0, -1, 0) is read as no ball in focus; a ball at any other position is enough.
    if (focus && !(focus->FocusBallPosition == Vector3{0, -1, 0})) return true;
    // Turned by keys or the pad the focus camera has not been dragged yet: the aim line's ball counts.
    const V2Cue* cue = gm ? gm->CueStick() : nullptr;
    const V2AimHelper* aim = cue ? cue->AimHelper() : nullptr;
    return aim && aim->TargetBallRigidBody;
}

// Pocketless games are judged by the judge's own success test, the others by a pocketed ball.
// Without a mode or judge the shot counts as not made, so the power hint keeps waiting.
bool IngameTutorialManager::CheckBallState() const {
    const TutorialMode* mode = Mode.Get();
    const TutorialShotJudge* judge = mode ? mode->Judge() : nullptr;
    if (!judge) return false;
    return judge->IsPocketless() ? judge->IsPocketlessShotSuccess() : judge->BallPocketed();
}

bool IngameTutorialManager::LockCameraYAxisSnookerTutorial() const {
    return !(IsSnooker() && mCurrentTutorialStep == TutorialStep::SecondHitControl);
}

bool IngameTutorialManager::IsCameraTutorialPlaying() const {
    const MoveCameraTutorial* hint = MoveTutorial.Get();
    return hint && hint->IsCameraTutorialPlaying;
}

float IngameTutorialManager::SimulatedAxisX() const {
    const MoveCameraTutorial* hint = MoveTutorial.Get();
    return hint ? hint->SimulatedAxisX : 0.0f;
}

float IngameTutorialManager::SimulatedAxisY() const {
    const MoveCameraTutorial* hint = MoveTutorial.Get();
    return hint ? hint->SimulatedAxisY : 0.0f;
}

bool IngameTutorialManager::IsFocusCameraTutorialPlaying() const {
    const FocusCameraControlTutorial* hint = FocusCameraTutorial.Get();
    return hint && hint->IsCameraTutorialPlaying;
}

bool IngameTutorialManager::IsPowerBarTutorialPlaying() const {
    const PowerBarTutorial* hint = PowerTutorial.Get();
    return hint && hint->IsPowerBarTutorialPlaying;
}

// The flag only says that a shot was played. The power hint's Update completes once CheckBallState
// agrees, so a miss leaves the step where it is.
void IngameTutorialManager::OnHitTheBall() {
    IsHitTheBall = true;
    if (PowerBarTutorial* hint = PowerTutorial.Get()) hint->IsPowerBarTutorialPlaying = false;
}

} // namespace Quendra
