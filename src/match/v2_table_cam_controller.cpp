#include "match/v2_table_cam_controller.h"

#include "platform/engine/game_object.h"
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
    ChangeTargetToWhiteBall();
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
