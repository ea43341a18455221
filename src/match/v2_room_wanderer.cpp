/*
 * Moves the tour camera through a list of spots, blending position and rotation along a curve.
 * Awake links the component with the camera manager, StartWandering snaps to the first spot, and
 * Update carries out one leg after another until StopWander. A leg runs from the remembered pose
 * to the spot at the current index.
 */
#include "match/v2_room_wanderer.h"
#include "match/v2_match_view.h"

#include "frame/log/logger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "match/v2_camera_manager.h"

namespace Quendra {

void V2RoomWanderer::Awake() {
    if (Camera* camera = WanderCam.Get()) mCamTransform = Ref<Transform>(camera->GetGameObject()->GetTransform());
    GameObject* found = GameObject::Find("V2CameraManager");
    V2CameraManager* cameras = found ? found->GetComponent<V2CameraManager>() : nullptr;
    // The camera transform is already resolved by now, so the tour can run without a manager; it
    // then skips the check for a finished match.
    if (!cameras) return Logger::LogWarning("V2RoomWanderer: no V2CameraManager in the scene");
    mCameraManager = Ref<V2CameraManager>(cameras);
    cameras->RegisterCamera(V2CameraType::WanderCam, WanderCam.Get());
    cameras->RWander = Ref<V2RoomWanderer>(this);
}

void V2RoomWanderer::Start() {
    // StartWandering has to come after this, as its effect would be cleared here.
    mIsWandering = false;
    mSpotIndex = 0;
    mLerpTimer = 0.0f;
    mTempPos = {};
    mTempRot = Quaternion::Identity();
}

void V2RoomWanderer::StartWandering() {
    mSpotIndex = 0;
    mLerpTimer = 0.0f;
    Transform* camera = mCamTransform.Get();
    const Transform* first = Spots.empty() ? nullptr : Spots.front().Get();
    if (!camera || !first) return;
    camera->SetPositionAndRotation(first->Position(), first->Rotation());
    mTempPos = first->Position();
    mTempRot = first->Rotation();
    mIsWandering = true;
    // The camera already stands on spot 0, so the first leg heads for spot 1. With a single spot
    // the index stays 0 and the camera stands still.
    if (Spots.size() > 1) mSpotIndex = 1;
}

void V2RoomWanderer::Update() {
    Transform* camera = mCamTransform.Get();
    if (!mIsWandering || !camera || Spots.empty()) return;
    // Behind the result panel the tour rests where it began: the panel covers the room, and a camera that
    // glides on would keep every frame coming.
    if (const V2CameraManager* cameras = mCameraManager.Get())
        if (const V2MatchView* gm = cameras->KorvelGameManager.Get(); gm && gm->IsOver()) return;
    const Transform* spot = Spots[static_cast<std::size_t>(mSpotIndex)].Get();
    if (!spot) return;
    const float c = AnimCurve.Evaluate(mLerpTimer);
    camera->SetPositionAndRotation(mTempPos + (spot->Position() - mTempPos) * c,
                                   Quaternion::Slerp(mTempRot, spot->Rotation(), c));
    // At a speed of 0.5 the timer needs two seconds to reach 1, which makes one leg.
    mLerpTimer += Time::DeltaTime() * WanderSpeed;
    if (mLerpTimer > 1.0f) {
        // The next leg starts from where the camera really is, so there is no jump even if the
        // curve does not end exactly on the spot.
        mTempPos = camera->Position();
        mTempRot = camera->Rotation();
        // Wraps round: with four spots the order is 1, 2, 3, 0, 1.
        mSpotIndex = (mSpotIndex + 1) % static_cast<int>(Spots.size());
        mLerpTimer = 0.0f;
    }
}

} // namespace Quendra
