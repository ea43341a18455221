/*
 * Drives both camera hints with one class, where mFocus chooses between turning the cue and
 * raising the focus camera. Play starts a coroutine that keeps the demonstration going, and Update
 * watches for the player's input. The first input on the player's turn ends the demonstration, and
 * each further frame with input tests the goal. When it is met the hint stops itself and then
 * raises TutorialCompleted.
 */
#include "modes/move_camera_tutorial.h"

#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "match/v2_camera_manager.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/match_gamepad_control.h"
#include "modes/camera_control_tutorial.h"
#include "modes/ingame_tutorial_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "platform/input/input.h"
#include "platform/render/render_scene.h"
#include "platform/ui/text.h"
#include "table/cross_platform_input.h"
#include "records/web/player_state.h"

namespace Quendra {

namespace {
constexpr const char* kChangeDirection = "ChangeDirection";
}

void CameraHintOverlay::Initialize(IngameTutorialManager* manager) {
    TutorialHintOverlay::Initialize(manager);
    GuiLocalize::Bind(DescriptionText.Get(), "ID_TutorialMoveCue");
    if (CameraControlTutorial* hand = HandControl.Get()) hand->Initialize();
}

void CameraHintOverlay::Play() {
    gameObject()->SetActive(true);
    if (GameObject* panel = PanelAnimated.Get()) panel->SetActive(true);
    if (CameraControlTutorial* hand = HandControl.Get()) hand->Show();
    cameraMoved = false;
    if (!mFocus)
        if (IngameTutorialManager* manager = mManager.Get())
            if (IngameUIManager* ui = manager->Hub()) ui->SetInfoMessageNoWait("", "", 0.0f, false);
    // A replay ends the earlier loop first, so that two demonstrations never run side by side.
    StopCoroutine(mDemonstration);
    mDemonstration = StartCoroutine(Demonstration());
}

Routine CameraHintOverlay::Demonstration() {
    // The strength follows the screen width: 1920 pixels give 0.5 and 3840 give 1.
    const float axis = static_cast<float>(RenderScene::ScreenWidth()) / 3840.0f;
    SimulatedAxisX = mFocus ? 0.0f : axis;
    AnimationAxisX = axis;
    SimulatedAxisY = 0.0f;
    for (int frame = 0;; ++frame) {
        const IngameTutorialManager* manager = mManager.Get();
        const bool goalReached = mFocus && frame > 0 && manager && manager->CheckFocusCamAngle();
        // The first pass skips this test, so the demonstration starts even if the focus camera is
        // already at its limit.
        if (frame > 0 && (cameraMoved || goalReached)) {
            CancelInvoke(kChangeDirection);
            co_return;
        }
        // The first turn comes after 0.5 seconds and the others a second apart, so the sway is
        // centred on its starting point. The check keeps a second timer from being added on later
        // frames.
        if (!IsInvoking(kChangeDirection)) InvokeRepeating(kChangeDirection, 0.5f, 1.0f, [this] { ChangeDirection(); });
        SetNormalSprite();
        IsCameraTutorialPlaying = true;
        co_await Wait::NextFrame();
    }
}

void CameraHintOverlay::ChangeDirection() {
    if (mFocus) AnimationAxisX = -AnimationAxisX;
    else SimulatedAxisX = -SimulatedAxisX;
}

void CameraHintOverlay::Update() {
    if (CameraControlTutorial* hand = HandControl.Get()) hand->AnimationAxisX = AnimationAxisX;
    const bool pointer = Input::GetMouseButton(0) || Input::TouchCount() > 0;
    // The pad's stick and the arrow keys count as the pad does.
    const Vector2 move = MatchGamepadControl::MoveInput();
    // Each hint accepts only its own gesture from the pad or keys: vertical for the focus camera,
    // horizontal for the cue.
    const bool pad = mFocus ? CrossPlatformInput::GetZoomAxisValue() != 0.0f || move.y != 0.0f
                            : CrossPlatformInput::GetLeftThumbStick() != Vector3{} || move.x != 0.0f;
    if ((pointer || pad) && IsPlayersTurn()) TryComplete();
}

void CameraHintOverlay::StopDemonstration() {
    CancelInvoke(kChangeDirection);
    IsCameraTutorialPlaying = false;
    if (mFocus)
        if (CameraControlTutorial* hand = HandControl.Get()) hand->BeginFadeOut();
}

void CameraHintOverlay::TryComplete() {
    if (!cameraMoved) {
        cameraMoved = true;
        StopDemonstration();
    }
    IngameTutorialManager* manager = mManager.Get();
    if (!manager) return;
    V2MatchView* gm = manager->GameManager();
    if (mFocus) {
        if (!manager->CheckFocusCamAngle()) return;
        if (gm) gm->Commands().SendPlayerState(QuendraService::PlayerState::TutorialEightBallZoomed);
    } else {
        if (!(manager->CheckIsCueTargeted() || manager->SweptOverTarget()) || !manager->HasBallInFocus()) return;
        if (gm) gm->Commands().SendPlayerState(QuendraService::PlayerState::TutorialEightBallFocused);
        // Passes on the exact target yaw, since the cue may stand slightly off it or have swept
        // past.
        if (V2CameraManager* cameras = gm ? gm->Cameras() : nullptr)
            cameras->SetCueCameraOrbitSyncX(manager->GetTargetAngle());
    }
    // Stopping first takes this hint off the screen before a listener plays the next one.
    Stop();
    TutorialCompleted.Invoke();
}

// Raises no completion event, so stopping a hint from outside does not advance the sequence.
void CameraHintOverlay::Stop() {
    StopCoroutine(mDemonstration);
    StopDemonstration();
    gameObject()->SetActive(false);
}

} // namespace Quendra
