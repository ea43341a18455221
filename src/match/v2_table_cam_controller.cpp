/*
 * Hands the table's cameras to the camera manager, then keeps the top view wide enough for the
 * screen and the side camera aimed at a ball. InitReferences must run before the target methods
 * have any effect, since they go through the stored manager. Size changes arrive through the
 * resolution event, subscribed in Start and dropped in OnDestroy.
 */
#include "match/v2_table_cam_controller.h"

#include "frame/core/full_screen_watcher.h"
#include "platform/engine/game_object.h"
#include "platform/render/screen.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "match/v2_camera_manager.h"
#include "match/v2_spectator_look.h"
#include "match/target_ball_focus_cam.h"

namespace Quendra {

void V2TableCamController::InitReferences(V2CameraManager* cameraManager) {
    mCameraManager = Ref<V2CameraManager>(cameraManager);
    if (!cameraManager) return;
    cameraManager->RegisterCamera(V2CameraType::TopCam, TopCamera.Get());
    if (TournamentCamera) cameraManager->RegisterCamera(V2CameraType::TournamentCam, TournamentCamera.Get());
    if (TargetBallFocusCam* focus = cameraManager->FocusCam()) focus->TournamentCam = TournamentCamera;
    if (SideCamera) {
        std::vector<Transform*> spots;
        for (const Ref<Transform>& spot : SideCamPositions) spots.push_back(spot.Get());
        cameraManager->RegisterSideCamera(SideCamera.Get(), spots);
        if (auto* look = SideCamera->GetComponent<V2SpectatorLook>()) look->InitReferences(cameraManager);
    }
    // The side camera starts on the white ball; this comes last so that the camera is already
    // registered when its target is set.
    ChangeTargetToWhiteBall();
}

void V2TableCamController::Start() {
    const Ref<V2TableCamController> self(this);
    mResolutionToken = FullScreenWatcher::ResolutionChanged().Add(this, [this, self](Object*, const EventArgs&) {
        if (self) SetTopCameraSize();
    });
}

void V2TableCamController::OnDestroy() {
    // A zero token means Start never subscribed or the handler is already removed.
    if (mResolutionToken) FullScreenWatcher::ResolutionChanged().Remove(mResolutionToken);
    mResolutionToken = 0;
}

float V2TableCamController::TopCameraSize(float orthographicSize, float aspect) {
    // The visible width is size times aspect, so a narrower screen needs a larger size. At 4:3 a
    // size of 5 becomes 5 * 1.778 / 1.333 = 6.67, and the half width stays 8.89 as on 16:9. Wider
    // screens and a zero aspect keep the size as given.
    return aspect > 0 && aspect < SixteenByNineRatio ? orthographicSize * SixteenByNineRatio / aspect
                                                     : orthographicSize;
}

void V2TableCamController::SetTopCameraSize() {
    Camera* top = TopCamera.Get();
    if (!top) return;
    // A screen height of zero counts as 16:9, which avoids the division and leaves the size
    // unscaled.
    const float aspect =
        Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / Screen::Height() : SixteenByNineRatio;
    const float size = TopCameraSize(OrthographicSize, aspect);
    if (top->Orthographic) {
        top->OrthographicSize = size;
        return;
    }
    top->SetProjectionMatrix(
        Matrix4x4::Ortho(-size * aspect, size * aspect, -size, size, top->NearClipPlane, top->FarClipPlane));
}

void V2TableCamController::ChangeTargetToRepositionBall() {
    if (V2CameraManager* cameras = mCameraManager.Get(); cameras && RepositionBall)
        cameras->SetSideCameraTarget(RepositionBall->GetTransform());
}

void V2TableCamController::ChangeTargetToWhiteBall() {
    if (V2CameraManager* cameras = mCameraManager.Get(); cameras && WhiteBall)
        cameras->SetSideCameraTarget(WhiteBall->GetTransform());
}

} // namespace Quendra
