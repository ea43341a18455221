#pragma once
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/animation_curve.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class Transform;
class V2CameraManager;

// The idle tour of the room: the tour camera glides from spot to spot for as long as it runs.
class V2RoomWanderer : public KorvelBehaviour {
public:
    Ref<Camera> WanderCam;
    std::vector<Ref<Transform>> Spots;
    float WanderSpeed = 1.0f;
    AnimationCurve AnimCurve;

    void StartWandering();
    void StopWander() { mIsWandering = false; }
    bool IsWandering() const { return mIsWandering; }
    int SpotIndex() const { return mSpotIndex; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Ref<Transform> mCamTransform;
    Ref<V2CameraManager> mCameraManager;
    int mSpotIndex = 0;
    float mLerpTimer = 0.0f;
    Vector3 mTempPos;
    Quaternion mTempRot = Quaternion::Identity();
    bool mIsWandering = false;
};

} // namespace Quendra
