#pragma once
#include "frame/debug/i_current_camera.h"
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/bounds.h"
#include "platform/core/event.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "table/v2_cam_manager_state.h"
#include "table/v2_camera_type.h"

namespace Quendra {

class Camera;
class Transform;
class V2MatchView;
class V2MouseOrbiter;
class V2RoomWanderer;
class TargetBallFocusCam;

// The one camera registry of the match scene. Cameras register under a type; one is enabled at a time
// and a small state machine picks it: aiming on this client's turn, spectating the opponent's, the top
// view for ball in hand, the room tour while waiting. It also hands the player's drags to the aim rig.
// Main thread only.
class V2CameraManager : public KorvelBehaviour, public ICurrentCamera {
public:
    // Scene references.
    Ref<V2MatchView> KorvelGameManager;
    Ref<Camera> TargetBallFocusCamera;
    Ref<Camera> TestClientFreeCam;
    // Raised whenever the aim camera type is set.
    Event<V2CameraType> OnCameraModeChanged;
    // The room's idle tour (registers itself).
    Ref<V2RoomWanderer> RWander;
    // May the aim camera take drag input (the in-match interface clears it while panels are open).
    bool CursorLock = false;
    // The part of the room a camera may stand in (set by the room once it is built): a camera behind a
    // wall or inside the furniture sees nothing of the table.
    std::optional<Bounds> RoomInterior;

    // Wires the cue camera and its rig to the match and registers the aim cameras; once, from the
    // in-match interface.
    void Initialize();
    void RegisterCamera(V2CameraType cameraType, Camera* camera);
    void RegisterSideCamera(Camera* camera, const std::vector<Transform*>& cameraPositions);
    void ClearCameras() { mCameras.clear(); }
    void SetSideCameraTarget(Transform* target) { mSideCamTarget = Ref<Transform>(target); }
    // The cue ball the aim rig circles.
    void SetCueCameraTarget(Transform* cueBall);

    // Enables the registered camera of the type, disabling the active one; unknown types change nothing.
    void SelectCamera(V2CameraType cameraType);
    Camera* GetCurrentCamera() const override;
    // The table's top camera; nullptr (logged) when none is registered.
    Camera* TopCamera();

    V2CameraType AimCameraType() const { return mAimCameraType; }
    void SetAimCameraType(V2CameraType type);

    void SwitchState(V2CamManagerState state);
    void OnCueReadyToAim() { SwitchState(V2CamManagerState::Aim); }
    void ChangeToRepositionCamera() { SelectCamera(V2CameraType::TopCam); }
    // Selects the wander camera; while it tours the room no other camera is selected.
    void ChangeToWanderCamera();
    // Ends the room tour, if one runs; cameras can be selected again.
    void StopWandering();
    bool IsWandering() const { return mIsWandering; }
    void NextSpectateCamera();
    void PreviousSpectateCamera();
    void ChangeToSpectateCamera(bool showMessage);

    // The aim rig's yaw in degrees.
    float GetCueCameraOrbitSyncX() const;
    void SetCueCameraOrbitSyncX(float x);
    // The active camera follows the cue ball (side or free cue camera).
    bool IsTrackingCam() const;
    // At the shot: the fixed and focus cameras stay where the cue ball was struck.
    void InformBallHit(Vector3 cueBallPosition);
    static std::string GetCameraName(V2CameraType cameraType, bool quickCam);
    // Where a camera at `position` looking at `pivot` stands once drawn in along that line until it is
    // inside `room` (across the floor plan; a pivot outside keeps the nearest inside point).
    static Vector3 KeepInRoom(const Bounds& room, Vector3 pivot, Vector3 position);
    // The same against this match's room; unchanged while no room is known.
    Vector3 KeepInRoom(Vector3 pivot, Vector3 position) const;
    // Developer tool: swaps the test free camera with the active one.
    void ToggleTestClientFreeCam();

    V2MouseOrbiter* CueCameraOrbiter() const;
    // The focus behaviour on TargetBallFocusCamera (nullptr without one).
    TargetBallFocusCam* FocusCam() const;
    V2CameraType CurrentCameraType() const { return mCurrentCameraType; }
    V2CamManagerState ManagerState() const { return mManagerState; }
    int SideCamIndex() const { return mSideCamIndex; }
    // The centre message shown with a camera's name: an empty header, 4 seconds, no background.
    void ShowCameraMessage(const std::string& message);

protected:
    void Update() override;

private:
    void ChangeToAimCamera();
    Camera* Registered(V2CameraType type) const;
    static void SetCameraActive(Camera* camera, bool active);
    bool DragAllowed() const;
    void SetInterfaceFaded(bool faded);

    std::map<V2CameraType, Ref<Camera>> mCameras;
    std::vector<Ref<Transform>> mSideCamPositions;
    Ref<Transform> mSideCamTarget;
    int mSideCamIndex = 0;
    Ref<Camera> mCurrentCamera;
    Ref<Camera> mCueCamera;
    Ref<V2MouseOrbiter> mCueCameraOrbiter;
    V2CameraType mCurrentCameraType = V2CameraType::NoCam;
    bool mIsWandering = false;
    V2CamManagerState mManagerState = V2CamManagerState::None;
    Ref<Camera> mTopCamera;
    V2CameraType mAimCameraType = V2CameraType::FixedCueCam;
};

} // namespace Quendra
