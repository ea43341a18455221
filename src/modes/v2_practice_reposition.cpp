/*
 * Turns the pointer into a position for one held ball while the table is in reposition mode.
 * Entering the mode switches the cameras to repositioning and turns mouse aiming off; leaving it
 * switches both back. Select and drop calls set flags that the next physics step consumes. Only
 * that step sets mBallSelected to true, and the per-frame move does nothing before then.
 */
#include "modes/v2_practice_reposition.h"

#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "match/v2_camera_manager.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Quendra {

void V2PracticeReposition::InitReferences(V2MatchView* gameManager, Camera* topCamera) {
    mGameManager = Ref<V2MatchView>(gameManager);
    mTopCamera = Ref<Camera>(topCamera);
}

Camera* V2PracticeReposition::TopCamera() const { return mTopCamera.Get(); }

Transform* V2PracticeReposition::TargetBall() const { return mTargetBall.Get(); }

void V2PracticeReposition::Start() {
    // Read once here, so moving or resizing the area afterwards does not change the limits.
    if (const Renderer* area = FreeResetArea.Get()) mRepositionBounds = area->WorldBounds();
    else Logger::LogError("V2PracticeReposition: no free-reset area; dragged balls stay at the table's centre");
    mIsEnabled = false;
    mBallSelected = false;
}

void V2PracticeReposition::StartReposition() {
    if (V2MatchView* gm = mGameManager.Get()) {
        if (V2CameraManager* cameras = gm->Cameras()) cameras->SwitchState(V2CamManagerState::Reposition);
        if (IngameUIManager* ui = gm->Interface().Get()) ui->SetEnableMouseAim(false);
    }
    mTargetBall = Ref<Transform>();
    mIsEnabled = true;
    mBallSelected = false;
}

void V2PracticeReposition::StopReposition() {
    // Must come before mIsEnabled is cleared: DropTargetBall ignores calls while the mode is off,
    // and the ball would stay kinematic with its collider disabled.
    if (mBallSelected) DropTargetBall();
    if (V2MatchView* gm = mGameManager.Get()) {
        if (V2CameraManager* cameras = gm->Cameras()) cameras->SwitchState(V2CamManagerState::Aim);
        if (IngameUIManager* ui = gm->Interface().Get()) ui->SetEnableMouseAim(true);
    }
    mIsEnabled = false;
}

void V2PracticeReposition::SelectTargetBall(Transform* ball) {
    if (!mIsEnabled) return;
    mSelectRequest = true;
    mTargetBall = Ref<Transform>(ball);
}

void V2PracticeReposition::DropTargetBall() {
    if (!mIsEnabled) return;
    mDropRequest = true;
}

void V2PracticeReposition::FixedUpdate() {
    GameObject* ball = mTargetBall ? mTargetBall->GetGameObject() : nullptr;
    // Pick-up is handled before drop, so when both were requested since the last step the ball is
    // taken and released in one pass and ends up dynamic with its collider on.
    if (mSelectRequest) {
        mSelectRequest = false;
        if (ball) {
            if (Collider* c = ball->GetComponent<Collider>()) c->SetEnabled(false);
            if (Rigidbody* rb = ball->GetComponent<Rigidbody>()) rb->SetKinematic(true);
            mBallSelected = true;
        }
    }
    if (mDropRequest) {
        mDropRequest = false;
        if (ball) {
            if (Collider* c = ball->GetComponent<Collider>()) c->SetEnabled(true);
            if (Rigidbody* rb = ball->GetComponent<Rigidbody>()) rb->SetKinematic(false);
        }
        mBallSelected = false;
        mTargetBall = Ref<Transform>();
    }
}

void V2PracticeReposition::RepositionUpdate() {
    Transform* ball = mTargetBall.Get();
    const Camera* top = mTopCamera.Get();
    const V2MatchView* gm = mGameManager.Get();
    if (!mIsEnabled || !mBallSelected || !ball || !top || !gm) return;
    const Vector2 pointer = Input::TouchCount() > 0 ? Input::GetTouch(0).Position : Input::PrimaryPointerPosition();
    const float scale = gm->RenderScaleMultiplier();
    // The depth of the held ball's plane below the camera, so a perspective top camera maps as well.
    const float depth = top->GetTransform()->Position().y - DefaultY * scale;
    // The camera works in rendered units and the balls in table units, hence the scaled depth
    // above and the division here. With the camera at height 10, DefaultY 0.5 and a scale of 2,
    // the depth is 9.
    const Vector3 world = top->ScreenToWorldPoint({pointer.x, pointer.y, depth}) / scale;
    ball->SetPosition({world.x, DefaultY, world.z});
    const Vector3 min = mRepositionBounds.Min(), max = mRepositionBounds.Max();
    // With a minimum of -1 and an extension of 0.1, a pointer at -1.5 leaves the ball at -1.1.
    const float x = Mathf::Clamp(world.x, min.x - AreaExtension, max.x + AreaExtension);
    const float z = Mathf::Clamp(world.z, min.z - AreaExtension, max.z + AreaExtension);
    ball->SetPosition({x, DefaultY, z});
}

} // namespace Quendra
