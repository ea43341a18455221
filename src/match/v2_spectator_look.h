#pragma once
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"

namespace Quendra {

class LookAt;
class V2CameraManager;

// The spectator's free look on a table camera: a drag turns the view (suspending its LookAt), letting go
// hands the view back to it; a pinch or the arrow keys zoom within the field-of-view range.
class V2SpectatorLook : public KorvelBehaviour {
public:
    Ref<LookAt> LookAtScript;
    float Xspeed = 1.5f, Yspeed = 0.25f;
    float LerpSpeed = 4.0f;
    bool Lerp = true;
    float YminLimit = -30.0f, YmaxLimit = 50.0f;
    float CameraFovMin = 10.0f, CameraFovMax = 40.0f;
    float ZoomSpeed = 1.0f, ZoomLerpSpeed = 1.0f;

    void InitReferences(V2CameraManager* cameraManager);
    float TargetFov() const { return mFov; }

protected:
    void LateUpdate() override;

private:
    Ref<V2CameraManager> mCameraManager;
    float mSensitivityFactor = 2000.0f;
    float mX = 0.0f, mY = 0.0f;
    Quaternion mRotation = Quaternion::Identity();
    bool mInited = false;
    float mDefaultFov = 40.0f, mFov = 40.0f;
    std::optional<Vector2> mLastTouchPosition;
};

} // namespace Quendra
