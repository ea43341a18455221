#pragma once
#include <optional>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class Rigidbody;
class Transform;
class V2AimHelper;
class V2CameraManager;
class V2MatchView;
class V2MouseOrbiter;

enum class TargetBallFocusCamState {
    Idle = 0,
    DraggingBack = 1,
    DraggingForward = 2,
    SmoothTransition = 4,
    CueBallHit = 5,
    FoundPocket = 6,
    ViewTable = 7,
};

// The default aim camera. At rest it sits on the cue camera; a vertical drag pulls it back behind the
// targeted ball (narrower view) or lifts it forward (steeper view). After the shot it watches where the
// object ball goes: behind the pocket in line, or from the tournament camera's spot. Main thread.
class TargetBallFocusCam : public KorvelBehaviour {
public:
    // One pocket of the table, render scale, with the pose that watches a ball rolling into it.
    struct PocketView {
        Vector3 Position;
        float Radius = 0.0f;
        bool Middle = false;
        Vector3 ViewPosition;
        Quaternion ViewRotation = Quaternion::Identity();
    };

    float DeltaYLowerLimit = -50.0f;
    float DeltaYUpperLimit = 50.0f;
    float AngleModifier = 1.0f;
    float SmoothTransitionSpeedMultiplier = 2.0f;
    float MaxCameraHeightForward = 1.75f;
    float TargetPosOffsetMagnitudeForward = 0.2f;
    float MobileInputMultiplier = 100.0f;
    float FocusPointHeightOffset = 0.0f;
    float CameraToPocketDistance = 2.0f;
    float BehindPocketCameraHeight = 1.0f;
    float TargetBallDistanceLowerLimit = 0.5f;
    float TargetBallDistanceUpperLimit = 2.4f;
    float DistanceToTargetBallBackMin = 2.0f;
    float DistanceToTargetBallBackMax = 3.0f;
    float CameraHeightBackMin = 1.0f;
    float CameraHeightBackMax = 1.5f;
    float DragForwardDownTilt = 20.0f;
    float OriginalFOV = 40.0f;
    float DragBackTargetFOV = 30.0f;
    float DragForwardTargetFOV = 45.0f;
    float MinFocusMultiplier = 1.0f;
    float MaxFocusMultiplier = 0.5f;
    // The layer the post-shot overhead view leaves out.
    static constexpr int HiddenOverheadLayer = 16;
    static constexpr float PocketRayLength = 150.0f;

    TargetBallFocusCamState CurrentState = TargetBallFocusCamState::Idle;
    float DeltaY = 0.0f;
    Vector3 FocusBallPosition{0, -1, 0};
    Vector3 TargetPosition;
    Quaternion TargetRotation = Quaternion::Identity();
    Vector3 TargetPocketPosition{0, -1, 0};

    // Scene references: the rendered cue camera it rests on, and the tournament camera (from the table).
    Ref<Transform> CueCamera;
    Ref<Camera> TournamentCam;

    // From match set-up once the table is bound: tuning for the game type and the table's pockets.
    void Initialize();
    void ResetCamera();
    bool IsInitialized() const { return mInitialized; }
    // Keys and the pad's stick pull the view back (positive) or forward, in drag units; taken next frame.
    void PullBy(float amount) { mPendingPull += amount; }
    const std::vector<PocketView>& Pockets() const { return mPockets; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool Active() const;
    void Drag(V2AimHelper& aim);
    void Pull(V2AimHelper& aim, float amount);
    void Release(const V2AimHelper& aim);
    void ApplyState();
    void StartGlide();
    void CheckTargetBallForPockets();
    void BuildPockets();
    Vector3 BackPosition(Vector3 target, float& height) const;
    Vector3 FlatAimDirection() const;
    Vector3 CueBallRenderPosition() const;
    V2AimHelper* Aim() const;

    Ref<V2MatchView> mGameManager;
    Ref<V2CameraManager> mCameraManager;
    Ref<V2MouseOrbiter> mCueCameraOrbiter;
    Ref<Camera> mCamera;
    std::vector<PocketView> mPockets;
    std::optional<Vector2> mLastTouchPosition;
    float mPendingPull = 0.0f;
    float mSmoothTransitionStartTime = -1.0f;
    Vector3 mSmoothStartPosition, mSmoothTargetPosition;
    Quaternion mSmoothStartRotation = Quaternion::Identity(), mSmoothTargetRotation = Quaternion::Identity();
    float mSmoothStartFov = 40.0f, mSmoothTargetFov = 40.0f;
    float mSmoothTransitionLerpParameter = 0.0f;
    uint32_t mOriginalCullingMask = 0xFFFFFFFFu;
    bool mInitialized = false;
};

} // namespace Quendra
