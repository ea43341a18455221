#pragma once
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class ITutorialHints;
class TargetBallFocusCam;

class Transform;
class V2MatchView;

// Keeps its object on a sphere around a target at a yaw, pitch and radius, and turns finger drags
// into yaw (horizontal) and pitch (vertical). The yaw is the aiming direction of the shot. Precise aim
// slows the yaw, less so the nearer the target ball stands to the cue ball. Angles in degrees,
// distances at physics scale. Main thread.
class V2MouseOrbiter : public KorvelBehaviour {
public:
    // Tuning of the scene object.
    Ref<Transform> Target;
    float Distance = 27.0f;
    float Xspeed = 1.0f, Yspeed = 1.0f;
    float YminLimit = 10.0f, YmaxLimit = 45.0f;
    bool ReverseAxes = false;
    bool Lerp = false;
    float LerpSpeed = 10.0f;
    bool IsYRotationLocked = false;
    float FocusMultiplier = 1.0f;
    // Precise-aim range: overwritten when the rig starts.
    float SensitivityMultiplierMax = 5.0f, SensitivityMultiplierMin = 0.5f;
    float TargetBallDistanceMax = 3.0f, TargetBallDistanceMin = 0.25f;
    // Where the aim line finds the target ball (render scale); none while it finds none.
    std::optional<Vector3> AimTargetBallPosition;
    // The default radius.
    float DefaultDistance = 27.0f;

    // Keeps the match.
    void Initialize(V2MatchView* gameManager);

    // Set the angles directly (the cue, computer opponents, automatic aim, the tutorial).
    void SyncOrbit(Vector2 yawPitch) {
        mX = yawPitch.x;
        mY = yawPitch.y;
    }
    void SyncOrbitX(float x) { mX = x; }
    void SyncOrbitY(float y) { mY = y; }
    float GetSyncOrbitX() const { return mX; }
    float GetSyncOrbitY() const { return mY; }
    float MX() const { return mX; }
    float MY() const { return mY; }

    // Sideways and vertical offset of the circled point, in the rig's frame.
    void SetOffset(Vector2 offset) { mOffset = offset; }
    void ResetOffset() { mOffset = {}; }
    void ResetDistance() { Distance = mFirstDistance; }
    void ResetDistanceToDefault() { Distance = DefaultDistance; }

    // Reads the lower pitch limit; setting it fixes the pitch to the value.
    float FixedLimit() const { return YminLimit; }
    void SetFixedLimit(float limit) { YminLimit = YmaxLimit = limit; }
    // Pitch limits of the aim cameras.
    void SetFixedCueCamLimits() { SetLimits(10, 45); }
    void SetFreeCueCamLimits() { SetLimits(5, 90); }
    void SetTargetBallFocusCamLimits() { SetLimits(19, 22); }
    void SetTopCameraLimits() { SetLimits(-360, 360); }
    void Set3DCameraSpeed(int speed) { m3DCameraSpeed = static_cast<float>(speed); }

    bool EnableOrbit() const { return mEnableOrbit; }
    void SetEnableOrbit(bool on) { mEnableOrbit = on; }
    float FirstDistance() const { return mFirstDistance; }
    void SetFirstDistance(float d) { mFirstDistance = d; }
    bool DistanceFollow() const { return mDistanceFollow; }
    void SetDistanceFollow(bool on) { mDistanceFollow = on; }
    Vector3 LastCueBallPos() const { return mLastCueBallPos; }
    void SetLastCueBallPos(Vector3 p) { mLastCueBallPos = p; }

    // An angle brought into -360..360 by one turn, then clamped to min..max.
    static float ClampAngle(float angle, float min, float max);
    // A drag is a displacement, not a rate: it is scaled by this reference frame, not the frame's own time,
    // so the same finger movement turns the rig by the same angle at any frame rate.
    static constexpr float DragReferenceFrame = 1.0f / 60.0f;
    // Degrees of turn for a drag of `pixels` on a screen side of `screenSize` pixels at a speed and gain.
    static float DragToAngle(float pixels, float screenSize, float speed, float gain) {
        return speed * pixels * gain * DragReferenceFrame / (screenSize > 1.0f ? screenSize : 1.0f);
    }
    // The precise-aim yaw factor for a squared cue-to-target distance.
    float PreciseAimFactor(float squaredDistance) const;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetLimits(float min, float max) {
        YminLimit = min;
        YmaxLimit = max;
    }
    bool PreciseAimOn() const;
    bool FocusCameraActive() const;
    const TargetBallFocusCam* FocusCam() const;
    const ITutorialHints* TutorialHints() const;
    void ReadDrag(float gain, float orbit);

    Ref<V2MatchView> mGameManager;
    float mX = 0.0f, mY = 0.0f;
    Quaternion mRotation = Quaternion::Identity();
    Vector3 mPosition;
    Vector2 mOffset;
    float mLerpedDistance = 27.0f;
    float mDefaultXspeed = 1.0f, mDefaultYspeed = 1.0f;
    float m3DCameraSpeed = 2800.0f;
    float mSensitivityMultiplier = 1.0f;
    float mPreciseAimSensitivityMultiplier = 1.0f;
    bool mSkipPreciseAim = false;
    std::optional<Vector2> mLastTouchPosition;
    bool mEnableOrbit = true;
    float mFirstDistance = 27.0f;
    bool mDistanceFollow = true;
    Vector3 mLastCueBallPos;
};

} // namespace Quendra
