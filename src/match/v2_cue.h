#pragma once
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/animation_curve.h"
#include "platform/core/event.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "records/realtime/cue_sync_data.h"
#include "records/realtime/hit_ball_data.h"

namespace Quendra {

class Random;
class SynchronizedRenderObject;
class Transform;
class V2AimHelper;
class V2CameraManager;
class V2CueBall;
class V2MatchView;
class V2MouseOrbiter;

// The cue stick of the match scene, on the simulated cue object beside its aim rig. Enabled for this
// client's turn, it measures the shot direction from the rendered tip, aims from the top camera by
// touch, eases its vertical angle back, shows itself and the hit controls, and mirrors its pose about
// once a second; `Hit` turns the power bar's value into the shot record. On the other side it eases
// toward the mirrored pose. Main thread.
class V2Cue : public KorvelBehaviour {
public:
    // Seconds between pose messages.
    static constexpr float SyncUpdateRate = 1.0f;
    // The shot ray sees only this layer (the rendered cue ball's ray target).
    static constexpr int CueRayLayerMask = 0x100000;

    // Scene references and tuning (read, never set, by the code).
    Ref<V2MatchView> GameManager;
    Ref<SynchronizedRenderObject> RenderedCue;
    float MaxDistance = 0.0f;
    float VerticalDownForce = 0.0f;
    float MarkerLimit = 0.0f;
    float MarkerBottomShift = 0.0f;
    float MaxVerticalAngle = 0.0f;
    float LowerSpeed = 0.0f;
    float SyncLerpSpeed = 0.0f;
    // Bar value 0..1 to power factor; expected non-decreasing.
    AnimationCurve AnimCurve;

    // Raised when a shot strikes the cue ball.
    Event<> CueBallHit;

    // State read by the aim line, the agents, the tables and the interface.
    bool MouseAimEnabled = false;
    Vector3 ForceDirection;
    float DefaultHeightLimit = 0.0f;
    V2MouseOrbiter* CueOrbiter() const;
    V2CueBall* TheCueBall() const;
    V2AimHelper* AimHelper() const;
    bool IsCueEnabled() const { return mIsCueEnabled; }
    bool IsSyncing() const { return mEnableSync; }
    bool FirstTouchMade() const { return mFirstTouchMade; }
    float CuePower() const { return mCuePower; }
    Vector2 SpinPosition() const { return mSpinPosition; }
    const std::optional<QuendraNetwork::CueSyncData>& LastSentCueSyncData() const { return mLastSentCueSyncData; }

    // The generator of the break randomisation; the shared one unless set (tests seed their own).
    void SetRandom(Random* random) { mRandom = random; }

    // From the table set-up: aiming by touch on, cue off, the rendered copy follows.
    void Init();
    void SetCueBallTarget(V2CueBall* cueBall);
    // Turn start of this client (or the hot-seat partner) and every turn end.
    void EnableCue();
    void DisableCue();
    // Shows or hides the cue, its aim line and marker; a change of visibility updates the cue models.
    void SetRenderers(bool render);
    // Marks the equipped cue models of this player and of the opponent for a rebuild.
    void SetCueSticksDirty(bool user, bool opponent);
    // The power bar's release: bar value 0..1 and the spin point (x right, y up, z 0).
    // Shoots with the power bar's fill 0..1 (through the cue's curve) and the spin point.
    void Hit(float fill, Vector3 spinPoint);
    // The impulse of a full bar on the ball this cue shoots (0 without one).
    float MaxPower() const;
    // The spin selector's point moves the cue's aim offset.
    void SetAimPosition(Vector2 position);
    // The power bar's pull-back 0..1.
    void SetAimDistance(float distanceScale);
    // The opponent's (or computer's) cue pose to ease toward.
    void ApplyCueSync(const QuendraNetwork::CueSyncData& cueSyncData);
    // Turns the aim about the cue ball by `degrees` (positive turns +z towards +x), as a drag would: the
    // cue itself from the top camera, else the cue camera's orbit that the cue follows. Pads and keys.
    void TurnAim(float degrees);
    // Places the cue directly (automatic aim, tutorial).
    void SetCueTransform(Vector3 position, Quaternion rotation);
    // Sends the pose now unless it equals the last sent one; only while enabled.
    void SendCueSync();
    void OnCueBallHit() { CueBallHit.Invoke(); }
    void ResetFirstTouchMade() { mFirstTouchMade = false; }
    void SetTopCameraSpeed(int speed) { mTopCameraSpeed = static_cast<float>(speed); }
    // The signed angle in degrees (positive turns +z towards +x) the finger swept around the cue ball
    // from `previous` to `current`, flat points.
    static float SweptAngle(Vector3 centre, Vector3 previous, Vector3 current);
    // An angle brought into -360..360 by one turn, then clamped to min..max.
    static float ClampAngle(float angle, float min, float max);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The ball the shot strikes: this turn's cue ball, else the match's white ball.
    const V2CueBall* ShotBall() const;
    void UpdateForceDirection();
    void UpdateCueRotation();
    void TopCameraAim(V2CameraManager& cameras);
    void CueAimControl();
    void LowerCueVerticalAngle();
    void FollowCueSync();
    void TryInvokeSendCueSync();
    void PlaceBehindBall(Quaternion rotation);
    // The top camera shows and aims (not the quick look from the camera button).
    bool TopCameraAiming(const V2CameraManager& cameras) const;
    V2CameraManager* Cameras() const;
    float RenderScale() const;

    Ref<V2MouseOrbiter> mCueOrbiter;
    Ref<V2AimHelper> mAimHelper;
    Ref<V2CueBall> mCueBall;
    Ref<Transform> mCuePeak;
    Ref<Transform> mCueHelp;
    Random* mRandom = nullptr;
    EventToken mRenderScaleToken = 0;
    bool mIsCueEnabled = false;
    bool mEnableLowering = false;
    bool mAdjustAimDistance = false;
    bool mEnableSync = false;
    bool mFirstTouchMade = false;
    std::optional<QuendraNetwork::CueSyncData> mCueSyncData;
    std::optional<QuendraNetwork::CueSyncData> mLastSentCueSyncData;
    Vector2 mSpinPosition;
    float mCuePower = 0.0f;
    float mX = 0.0f, mY = 0.0f;
    float mXspeed = 1.5f;
    float mLerpSpeed = 7.0f;
    Vector2 mOffset;
    Quaternion mRotation = Quaternion::Identity();
    Vector3 mPosition;
    float mLerpedDistance = 0.0f;
    float mTopCameraSpeed = 30.0f;
    float mTopCameraPreciseAimMultiplier = 1.0f;
    std::optional<Vector3> mPreviousFrameInputPosition;
};

} // namespace Quendra
