/*
 * Decides which camera of a match renders and how the cue camera's rig may move. Cameras are
 * registered by type, and SwitchState turns a manager state into a type that SelectCamera looks
 * up, switching the former camera off and the new one on. Aiming also sets the rig's limits, and
 * spectating steps through side spots and fixed cameras by one index. Update separately decides
 * each frame whether a drag may orbit the rig, which governs the cursor lock and the fading of the
 * interface. Initialize must come before the tables register their cameras, because it clears the
 * registry.
 */
#include "match/v2_camera_manager.h"

#include <algorithm>
#include <string>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/i_tutorial_hints.h"
#include "match/ingame_ui_base.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "table/cross_platform_input.h"
#include "table/look_at.h"
#include "match/synchronized_orbiter.h"
#include "match/v2_mouse_orbiter.h"
#include "match/v2_room_wanderer.h"
#include "match/target_ball_focus_cam.h"

namespace Quendra {
namespace {

std::string TypeText(V2CameraType type) { return std::to_string(static_cast<int>(type)); }

} // namespace

void V2CameraManager::Initialize() {
    V2MatchView* gm = KorvelGameManager.Get();
    if (!gm) {
        Logger::LogError("V2CameraManager.Initialize: no game manager");
        return;
    }
    if (SynchronizedOrbiter* cue = gm->CueOrbiter()) {
        cue->Initialize(gm);
        mCueCamera = cue->RenderedCamera;
        mCueCameraOrbiter = cue->SimulatedCamera;
        if (V2MouseOrbiter* rig = mCueCameraOrbiter.Get()) rig->Initialize(gm);
    } else {
        Logger::LogError("V2CameraManager.Initialize: the game manager has no cue camera");
    }
    mCameras.clear();
    // Set before the registrations below, because RegisterCamera switches off a camera that is not
    // the current one. The cue camera thus keeps its enabled state, although the current type
    // stays NoCam until the first selection.
    mCurrentCamera = mCueCamera;
    RegisterCamera(V2CameraType::FreeCueCam, mCueCamera.Get());
    // Both cue modes share one camera; they differ in the limits ChangeToAimCamera gives the rig.
    RegisterCamera(V2CameraType::FixedCueCam, mCueCamera.Get());
    RegisterCamera(V2CameraType::TargetBallFocusCam, TargetBallFocusCamera.Get());
    mCurrentCameraType = V2CameraType::NoCam;
    mManagerState = V2CamManagerState::None;
    mAimCameraType = V2CameraType::FixedCueCam;
    CursorLock = true;
}

void V2CameraManager::RegisterCamera(V2CameraType cameraType, Camera* camera) {
    if (!camera) return;
    auto found = mCameras.find(cameraType);
    // A camera destroyed with its table leaves its slot to the next table's.
    if (found != mCameras.end() && found->second) {
        Logger::LogError("Camera already registered: " + TypeText(cameraType), Logger::LogLevel::Debug_5);
        return;
    }
    mCameras[cameraType] = Ref<Camera>(camera);
    // One camera renders at a time: a newcomer waits until it is selected.
    if (camera != mCurrentCamera.Get()) SetCameraActive(camera, false);
    Logger::Log("Camera registered: " + TypeText(cameraType), Logger::LogLevel::Debug_5);
}

void V2CameraManager::RegisterSideCamera(Camera* camera, const std::vector<Transform*>& cameraPositions) {
    RegisterCamera(V2CameraType::SideCam, camera);
    // The spots are replaced even when the camera itself was refused as a duplicate. Null spots
    // are skipped, so later ones move up, and six is the cap because the spectator index runs from
    // 0 to 5.
    mSideCamPositions.clear();
    for (Transform* spot : cameraPositions)
        if (spot && mSideCamPositions.size() < 6) mSideCamPositions.emplace_back(spot);
    mSideCamIndex = 0;
}

void V2CameraManager::SetCueCameraTarget(Transform* cueBall) {
    if (V2MouseOrbiter* rig = mCueCameraOrbiter.Get()) rig->Target = Ref<Transform>(cueBall);
}

Camera* V2CameraManager::Registered(V2CameraType type) const {
    auto found = mCameras.find(type);
    return found == mCameras.end() ? nullptr : found->second.Get();
}

void V2CameraManager::SetCameraActive(Camera* camera, bool active) {
    if (!camera) return;
    camera->SetEnabled(active);
    // The listener follows its camera, so the sound is heard from the view being shown.
    if (AudioListener* listener = camera->GetComponent<AudioListener>()) listener->SetEnabled(active);
}

void V2CameraManager::SelectCamera(V2CameraType cameraType) {
    // The room tour keeps its camera until a start state stops it.
    if (mIsWandering && cameraType != V2CameraType::WanderCam) {
        Logger::LogWarning("Camera " + TypeText(cameraType) + " not selected: the room tour is running");
        return;
    }
    Camera* next = Registered(cameraType);
    if (!next) {
        Logger::LogError("Camera not found: " + TypeText(cameraType));
        return;
    }
    // Off first, then on: the free and fixed cue modes use the same camera, and the reverse order
    // would leave it disabled when changing between them. Both refusals above return before this
    // point, so a failed selection keeps the current picture.
    SetCameraActive(mCurrentCamera.Get(), false);
    mCurrentCamera = Ref<Camera>(next);
    mCurrentCameraType = cameraType;
    SetCameraActive(next, true);
}

Camera* V2CameraManager::GetCurrentCamera() const { return mCurrentCamera.Get(); }

Camera* V2CameraManager::TopCamera() {
    // The cached reference is looked up again once it is empty, so a top camera registered later
    // is still found.
    if (!mTopCamera) mTopCamera = Ref<Camera>(Registered(V2CameraType::TopCam));
    if (!mTopCamera) Logger::LogWarning("Top camera not found!");
    return mTopCamera.Get();
}

void V2CameraManager::SetAimCameraType(V2CameraType type) {
    mAimCameraType = type;
    // Outside the Aim state the choice is only stored and takes effect at the next switch to Aim;
    // listeners are told in both cases.
    if (mManagerState == V2CamManagerState::Aim) ChangeToAimCamera();
    OnCameraModeChanged.Invoke(type);
}

void V2CameraManager::SwitchState(V2CamManagerState state) {
    if (state != V2CamManagerState::Wander)
        if (V2RoomWanderer* tour = RWander.Get()) tour->StopWander();
    switch (state) {
    case V2CamManagerState::Aim: ChangeToAimCamera(); break;
    // Entering the state resumes the last spectator index and shows no camera name; only stepping
    // to the next or previous camera does.
    case V2CamManagerState::Spectate: ChangeToSpectateCamera(false); break;
    case V2CamManagerState::Reposition: SelectCamera(V2CameraType::TopCam); break;
    case V2CamManagerState::Wander: ChangeToWanderCamera(); break;
    case V2CamManagerState::None: break;
    }
    // Recorded last, so the calls above still see the former state, and recorded even if the
    // camera could not be selected.
    mManagerState = state;
    Logger::Log("CameraManager state changed to: " + std::to_string(static_cast<int>(state)),
                Logger::LogLevel::Debug_5);
}

// Applies the rig's limits before showing the camera. Outside the top view it also turns distance
// following back on, which InformBallHit may have turned off during the last shot. An invalid type
// returns early and leaves the current camera running.
void V2CameraManager::ChangeToAimCamera() {
    V2MouseOrbiter* rig = mCueCameraOrbiter.Get();
    switch (mAimCameraType) {
    case V2CameraType::FixedCueCam:
        if (rig) {
            rig->SetFixedCueCamLimits();
            rig->SetDistanceFollow(true);
        }
        break;
    case V2CameraType::FreeCueCam:
        if (rig) {
            rig->SetFreeCueCamLimits();
            rig->SetDistanceFollow(true);
        }
        break;
    case V2CameraType::TopCam:
        if (rig) rig->SetTopCameraLimits();
        break;
    case V2CameraType::TargetBallFocusCam:
        if (rig) {
            rig->SetTargetBallFocusCamLimits();
            rig->SetDistanceFollow(true);
        }
        if (TargetBallFocusCam* focus = FocusCam()) focus->ResetCamera();
        break;
    default: Logger::LogError("Invalid aim camera type: " + TypeText(mAimCameraType)); return;
    }
    SelectCamera(mAimCameraType);
}

void V2CameraManager::ChangeToWanderCamera() {
    SelectCamera(V2CameraType::WanderCam);
    if (V2RoomWanderer* tour = RWander.Get()) tour->StartWandering();
    // Set only if the wander camera really became current. Were the flag raised after a failed
    // selection, SelectCamera would refuse the other types although no tour is shown.
    mIsWandering = mCurrentCameraType == V2CameraType::WanderCam && mCurrentCamera;
}

void V2CameraManager::StopWandering() {
    // Cleared before the tour is stopped, so a camera selected in the course of StopWander would
    // not be refused.
    mIsWandering = false;
    if (V2RoomWanderer* tour = RWander.Get()) tour->StopWander();
}

void V2CameraManager::NextSpectateCamera() {
    mSideCamIndex = (mSideCamIndex + 1) % 6;
    ChangeToSpectateCamera(true);
}

void V2CameraManager::PreviousSpectateCamera() {
    // Index 0 wraps to 5, mirroring the modulo in NextSpectateCamera, where 5 wraps to 0.
    mSideCamIndex = mSideCamIndex - 1 < 0 ? 5 : mSideCamIndex - 1;
    ChangeToSpectateCamera(true);
}

void V2CameraManager::ChangeToSpectateCamera(bool showMessage) {
    CrossPlatformInput::SetCursorLockState(CursorLockMode::None);
    const int i = mSideCamIndex;
    std::string message;
    // Registered side spots take the low indices, and 4 and 5 fall to the top and tournament
    // cameras only if no spot claims them. Four spots give sides at 0 to 3, then top, then
    // tournament; six spots fill the whole cycle with side views.
    if (i < static_cast<int>(mSideCamPositions.size())) {
        Camera* side = Registered(V2CameraType::SideCam);
        Transform* spot = mSideCamPositions[static_cast<std::size_t>(i)].Get();
        if (!side || !spot) {
            Logger::LogError("Invalid spectator camera, index: " + std::to_string(i));
            return;
        }
        Transform* sideTransform = side->GetGameObject()->GetTransform();
        // The camera moves before it turns, since the direction to the target depends on where it
        // stands.
        sideTransform->SetPosition(spot->Position());
        if (LookAt* look = side->GetComponent<LookAt>()) {
            look->Target = mSideCamTarget;
            look->SetEnabled(true);
            look->ImmediateLook();
        } else if (Transform* target = mSideCamTarget.Get()) {
            sideTransform->LookAt(target->Position());
        }
        SelectCamera(V2CameraType::SideCam);
        // Spots are numbered from 1 for the player, so index 0 reads as 1.
        message = GetCameraName(V2CameraType::SideCam, false) + " " + std::to_string(i + 1);
    } else if (i == 4) {
        SelectCamera(V2CameraType::TopCam);
        message = GetCameraName(V2CameraType::TopCam, false);
    } else if (i == 5) {
        SelectCamera(V2CameraType::TournamentCam);
        message = GetCameraName(V2CameraType::TournamentCam, false);
    } else {
        // Reached for index 2 or 3 when fewer spots were registered, for example index 2 with two
        // spots; the current camera stays and no message appears.
        Logger::LogError("Invalid spectator camera, index: " + std::to_string(i));
        return;
    }
    if (showMessage) ShowCameraMessage(message);
}

void V2CameraManager::ShowCameraMessage(const std::string& message) {
    // The interface may come up after the cameras.
    V2MatchView* gm = KorvelGameManager.Get();
    if (IMatchMessages* ui = gm ? gm->UI() : nullptr) ui->SetInfoMessageNoWait("", message, 4.0f, false);
}

V2MouseOrbiter* V2CameraManager::CueCameraOrbiter() const { return mCueCameraOrbiter.Get(); }

TargetBallFocusCam* V2CameraManager::FocusCam() const {
    const Camera* camera = TargetBallFocusCamera.Get();
    return camera ? camera->GetComponent<TargetBallFocusCam>() : nullptr;
}

float V2CameraManager::GetCueCameraOrbitSyncX() const {
    const V2MouseOrbiter* rig = mCueCameraOrbiter.Get();
    return rig ? rig->GetSyncOrbitX() : 0.0f;
}

void V2CameraManager::SetCueCameraOrbitSyncX(float x) {
    if (V2MouseOrbiter* rig = mCueCameraOrbiter.Get()) rig->SyncOrbitX(x);
}

bool V2CameraManager::IsTrackingCam() const {
    return mCurrentCameraType == V2CameraType::SideCam || mCurrentCameraType == V2CameraType::FreeCueCam;
}

void V2CameraManager::InformBallHit(Vector3 cueBallPosition) {
    V2MouseOrbiter* rig = mCueCameraOrbiter.Get();
    if (!rig) return;
    rig->SetLastCueBallPos(cueBallPosition);
    // Judged by the camera actually shown, not by the chosen aim type. In these two views the rig
    // stops following the distance once the ball is struck; the free cue camera keeps following.
    if (mCurrentCameraType == V2CameraType::TargetBallFocusCam || mCurrentCameraType == V2CameraType::FixedCueCam)
        rig->SetDistanceFollow(false);
    if (mCurrentCameraType == V2CameraType::TargetBallFocusCam)
        if (TargetBallFocusCam* focus = FocusCam()) focus->CurrentState = TargetBallFocusCamState::CueBallHit;
}

std::string V2CameraManager::GetCameraName(V2CameraType cameraType, bool quickCam) {
    switch (cameraType) {
    case V2CameraType::NoCam: return "No Camera";
    case V2CameraType::FixedCueCam: return Localization::Localize("ID_FixedFree_Camera");
    case V2CameraType::FreeCueCam: return Localization::Localize("ID_Free_Camera");
    // Only the top camera has a separate quick name; quickCam makes no difference to the other
    // types.
    case V2CameraType::TopCam: return Localization::Localize(quickCam ? "ID_Quick_Top_Camera" : "ID_Top_Camera");
    case V2CameraType::TargetBallFocusCam: return Localization::Localize("ID_TargetBallFocusCam");
    case V2CameraType::SideCam: return Localization::Localize("ID_Side_Camera");
    case V2CameraType::TournamentCam: return Localization::Localize("ID_Tournament_Camera");
    case V2CameraType::WanderCam: return Localization::Localize("ID_Wander_Camera");
    }
    return "";
}

Vector3 V2CameraManager::KeepInRoom(const Bounds& room, Vector3 pivot, Vector3 position) {
    const Vector3 lo = room.Min(), hi = room.Max();
    const auto inside = [&](Vector3 p) { return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z; };
    if (inside(position)) return position;
    // With the pivot outside there is no inside point to shorten the way towards, so the floor
    // axes are clamped one by one and the height is kept.
    if (!inside(pivot)) return {Mathf::Clamp(position.x, lo.x, hi.x), position.y, Mathf::Clamp(position.z, lo.z, hi.z)};
    // The largest share of the way from the pivot that stays inside on both floor axes.
    float t = 1.0f;
    const Vector3 d = position - pivot;
    // Each axis that leaves the room limits the share. With walls at x = -5 and 5, a pivot at 0
    // and a camera at 10, t = (5 - 0) / 10 = 0.5 and the camera ends at x = 5. An axis without
    // movement is skipped, which avoids a division by zero.
    if (d.x > 0) t = std::min(t, (hi.x - pivot.x) / d.x);
    if (d.x < 0) t = std::min(t, (lo.x - pivot.x) / d.x);
    if (d.z > 0) t = std::min(t, (hi.z - pivot.z) / d.z);
    if (d.z < 0) t = std::min(t, (lo.z - pivot.z) / d.z);
    // Scaling the whole vector keeps the camera on its line to the pivot, so the height shrinks
    // too: from a pivot at 1 and a camera at 3, a share of 0.5 gives 2.
    return pivot + d * std::max(t, 0.0f);
}

Vector3 V2CameraManager::KeepInRoom(Vector3 pivot, Vector3 position) const {
    return RoomInterior ? KeepInRoom(*RoomInterior, pivot, position) : position;
}

void V2CameraManager::ToggleTestClientFreeCam() {
    Camera* free = TestClientFreeCam.Get();
    if (!free) return;
    free->SetEnabled(!free->Enabled());
    // Each camera's own flag is flipped, so the two trade places only if exactly one was on
    // before. Audio listeners are not touched here.
    if (Camera* current = mCurrentCamera.Get()) current->SetEnabled(!current->Enabled());
    if (TargetBallFocusCam* focus = FocusCam()) focus->ResetCamera();
}

bool V2CameraManager::DragAllowed() const {
    if (!CursorLock || mManagerState != V2CamManagerState::Aim || mCurrentCameraType == V2CameraType::TopCam)
        return false;
    const bool pointer = Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButtonDown(0) ||
                         Input::GetMouseButtonDown(1) || Input::TouchCount() > 0;
    if (!pointer) return false;
    const V2MatchView* gm = KorvelGameManager.Get();
    // Against the computer a drag counts only on the player's own turn; in the other match kinds
    // it is allowed during the opponent's turn as well.
    if (gm && gm->Is(V2MatchKind::VersusAI)) return gm->IsMyTurn();
    return true;
}

// Update calls this with the same value frame after frame, not only when the value changes.
void V2CameraManager::SetInterfaceFaded(bool faded) {
    V2MatchView* gm = KorvelGameManager.Get();
    IMatchHitPanel* ui = gm ? gm->UI() : nullptr;
    if (!ui) return;
    ui->StateTopBarAlphaAnimation(faded);
    ui->StateCanvasAlphaAnimation(faded);
}

void V2CameraManager::Update() {
    V2MouseOrbiter* rig = mCueCameraOrbiter.Get();
    const V2MatchView* gm = KorvelGameManager.Get();
    const IngameUIBase* ui = gm ? gm->UI() : nullptr;
    if (const ITutorialHints* hints = ui ? ui->TutorialHints : nullptr; hints && hints->IsCameraTutorialPlaying()) {
        // The guided match's demonstration turns the rig with the pointer free.
        CrossPlatformInput::SetCursorLockState(CursorLockMode::None);
        if (rig) rig->SetEnableOrbit(true);
        return;
    }
    if (DragAllowed()) {
        CrossPlatformInput::SetCursorLockState(CursorLockMode::Locked);
        // The right button alone locks the cursor and fades the interface but does not switch the
        // orbit on; that takes the left button or a touch.
        if (rig && (Input::GetMouseButton(0) || Input::TouchCount() > 0)) rig->SetEnableOrbit(true);
        SetInterfaceFaded(true);
        return;
    }
    // Spectating is left out because ChangeToSpectateCamera has already freed the cursor, and a
    // lock state set later in that state is not overridden here.
    if (mManagerState != V2CamManagerState::Spectate) CrossPlatformInput::SetCursorLockState(CursorLockMode::None);
    if (rig) rig->SetEnableOrbit(false);
    SetInterfaceFaded(false);
}

} // namespace Quendra
