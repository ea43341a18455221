/*
 * Runs the aim camera as a state machine split over two frame steps. Update turns drags and queued
 * pulls into DeltaY and lets ApplyState settle the state and target pose; LateUpdate then moves
 * the camera between the cue camera and that pose. When CurrentState is CueBallHit,
 * CheckTargetBallForPockets picks a pocket or overhead pose, which ViewTable holds while drags are
 * ignored. V2AimHelper supplies the targeted ball and its direction. Initialize has to come first,
 * as Active blocks both steps until then.
 */
#include "match/target_ball_focus_cam.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "frame/log/logger.h"
#include "match/v2_aim_helper.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/v2_match_view.h"
#include "match/v2_mouse_orbiter.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "table/cross_platform_input.h"
#include "table/table_tags.h"
#include "table/v2_cue_ball.h"
#include "table/v2_table_root.h"
#include "web/web_api_connection.h"

namespace Quendra {

using State = TargetBallFocusCamState;
using QuendraService::GameType;

namespace {

// The tuning distances are for a ball of this radius; other tables scale them by their ball.
constexpr float kTuningBallRadius = 0.0405f;
// Stands for no targeted ball. V2AimHelper::Draw writes the same value into
// TargetBallRenderedPosition when the stroke meets a cushion or a ball that may not be hit, and
// the checks here use ==, so both places must change together.
const Vector3 kNoBall{0, -1, 0};

Vector3 Flat(Vector3 v) { return Vector3{v.x, 0.0f, v.z}; }

Quaternion LookFrom(Vector3 from, Vector3 at) {
    const Vector3 d = at - from;
    return d.SqrMagnitude() > 1e-10f ? Quaternion::LookRotation(d) : Quaternion::Identity();
}

} // namespace

V2AimHelper* TargetBallFocusCam::Aim() const {
    V2MatchView* gm = mGameManager.Get();
    V2Cue* cue = gm ? gm->CueStick() : nullptr;
    return cue ? cue->AimHelper() : nullptr;
}

// Prefers the rendered ball, because BackPosition measures from here to a rendered target and
// compares the result with limits in render scale.
Vector3 TargetBallFocusCam::CueBallRenderPosition() const {
    const V2MouseOrbiter* rig = mCueCameraOrbiter.Get();
    const Transform* target = rig ? rig->Target.Get() : nullptr;
    if (!target) return {};
    const V2CueBall* ball = target->GetGameObject()->GetComponent<V2CueBall>();
    const Transform* rendered = ball ? ball->RendererTransform() : nullptr;
    return rendered ? rendered->Position() : target->Position();
}

void TargetBallFocusCam::Initialize() {
    GameObject* managerObject = GameObject::Find("V2KorvelGameManager");
    V2MatchView* gm = managerObject ? managerObject->GetComponent<V2MatchView>() : nullptr;
    if (!gm) return Logger::LogError("TargetBallFocusCam.Initialize: no game manager");
    mGameManager = Ref<V2MatchView>(gm);
    mCameraManager = Ref<V2CameraManager>(gm->Cameras());
    V2CameraManager* cameras = mCameraManager.Get();
    mCueCameraOrbiter = Ref<V2MouseOrbiter>(cameras ? cameras->CueCameraOrbiter() : nullptr);
    mCamera = Ref<Camera>(GetComponent<Camera>());

    const WebApiConnection* web = gm->Web();
    const bool tutorialDone = web && web->IsTutorialFinished;
    const bool snooker = gm->TheGameType() == GameType::Snooker;
    // The tuning is for one table size; the distances follow this table's ball.
    const V2CueBall* ball = gm->CueBall();
    // The radius is taken in render scale, so s covers both ball size and render scale: a ball of
    // 0.0405 at multiplier 2 gives s = 2 and a CameraToPocketDistance of 4. Angles, fields of view
    // and drag units are not scaled.
    const float radius = (ball ? ball->GetRadius() : kTuningBallRadius) * gm->RenderScaleMultiplier();
    const float s = radius > 0.0f ? radius / kTuningBallRadius : 1.0f;
    DeltaYLowerLimit = -50.0f;
    // This limit is the drag that completes the pull back, so 30 gets the full view after a
    // shorter drag than 50 does; the end pose is the same.
    DeltaYUpperLimit = tutorialDone ? 50.0f : 30.0f;
    AngleModifier = 1.0f;
    SmoothTransitionSpeedMultiplier = 2.0f;
    MaxCameraHeightForward = (snooker ? 2.0f : 1.75f) * s;
    TargetPosOffsetMagnitudeForward = 0.2f * s;
    MobileInputMultiplier = 100.0f;
    FocusPointHeightOffset = 0.0f;
    CameraToPocketDistance = 2.0f * s;
    BehindPocketCameraHeight = 1.0f * s;
    TargetBallDistanceLowerLimit = 0.5f * s;
    TargetBallDistanceUpperLimit = 2.4f * s;
    DistanceToTargetBallBackMin = 2.0f * s;
    DistanceToTargetBallBackMax = 3.0f * s;
    CameraHeightBackMin = 1.0f * s;
    CameraHeightBackMax = 1.5f * s;
    DragForwardDownTilt = 20.0f;
    OriginalFOV = 40.0f;
    DragBackTargetFOV = 30.0f;
    DragForwardTargetFOV = 45.0f;
    MinFocusMultiplier = 1.0f;
    MaxFocusMultiplier = 0.5f;
    // Needs the pocket distances set above, since each pocket's view pose is computed here and
    // stored. The culling mask must likewise be saved before ResetCamera writes it back.
    BuildPockets();
    if (Camera* camera = mCamera.Get()) mOriginalCullingMask = camera->CullingMask;
    mInitialized = true;
    ResetCamera();
}

void TargetBallFocusCam::BuildPockets() {
    mPockets.clear();
    const V2MatchView* gm = mGameManager.Get();
    if (!gm || gm->PocketlessGameType()) return;
    GameObject* table = gm->Table();
    if (!table)
        if (const V2TableRoot* root = Object::FindObjectOfType<V2TableRoot>()) table = root->GetGameObject();
    if (!table) return;
    const float m = gm->RenderScaleMultiplier();
    const V2CueBall* ball = gm->CueBall();
    const float mouth = (ball ? ball->GetRadius() : 0.0f) * 2.2f * m;
    float halfLength = 0.0f;
    std::vector<Vector3> centres;
    // The pocket triggers under each mouth; the catch tray under the table is no mouth.
    for (Collider* c : table->GetComponentsInChildren<Collider>(true)) {
        GameObject* go = c->GetGameObject();
        const std::string& name = go->Name();
        // Seven characters means "Pocket" plus one more: "Pocket1" passes, "Pocket10" does not.
        if (!go->CompareTag(TableTags::Pocket) || name.size() != 7 || name.rfind("Pocket", 0) != 0) continue;
        const Vector3 p = Flat(go->GetTransform()->Position()) * m;
        centres.push_back(p);
        halfLength = std::max(halfLength, std::fabs(p.x));
    }
    // A second loop, because halfLength is known only after all centres are read. With pockets at
    // x = -2, 0 and 2 the limit is 1, so those at 0 are middle pockets.
    for (const Vector3& p : centres) {
        PocketView view;
        view.Position = p;
        view.Radius = mouth;
        view.Middle = std::fabs(p.x) < halfLength * 0.5f;
        // Behind the corner, raised, looking back across the table the ball rolls over.
        const Vector3 outward = p.SqrMagnitude() > 0.0f ? p.Normalized() : Vector3::Forward();
        view.ViewPosition = p + outward * CameraToPocketDistance + Vector3::Up() * BehindPocketCameraHeight;
        // Looks at the world origin, and the outward direction is measured from there too, so the
        // table has to be centred on it.
        view.ViewRotation = LookFrom(view.ViewPosition, Vector3{});
        mPockets.push_back(view);
    }
}

bool TargetBallFocusCam::Active() const {
    const Camera* camera = mCamera.Get();
    return mInitialized && camera && camera->Enabled() && GetGameObject()->ActiveInHierarchy() && Enabled();
}

// Also undoes what the views after a shot change: the field of view and the hidden layer. A
// negative start time means that no glide is running, which Pull and Release both test.
void TargetBallFocusCam::ResetCamera() {
    CurrentState = State::Idle;
    DeltaY = 0.0f;
    mSmoothTransitionStartTime = -1.0f;
    mLastTouchPosition.reset();
    if (Camera* camera = mCamera.Get()) {
        camera->FieldOfView = OriginalFOV;
        camera->CullingMask = mOriginalCullingMask;
    }
    if (V2MouseOrbiter* rig = mCueCameraOrbiter.Get()) {
        rig->SetDistanceFollow(true);
        rig->FocusMultiplier = MinFocusMultiplier;
    }
}

Vector3 TargetBallFocusCam::FlatAimDirection() const {
    const V2AimHelper* aim = Aim();
    const Vector3 h = aim ? Flat(aim->AimHelperDirection) : Vector3{};
    return h.SqrMagnitude() > 1e-10f ? h.Normalized() : Vector3::Forward();
}

// Maps the distance between cue ball and target to a distance behind the target and a height. At
// scale 1 a gap of 1.45 gives s = 0.5, so 2.5 back and 1.25 high. The height is a world y, not an
// offset from the ball.
Vector3 TargetBallFocusCam::BackPosition(Vector3 target, float& height) const {
    const float d = Mathf::Clamp((CueBallRenderPosition() - target).Magnitude(), TargetBallDistanceLowerLimit,
                                 TargetBallDistanceUpperLimit);
    const float span = TargetBallDistanceUpperLimit - TargetBallDistanceLowerLimit;
    const float s = span > 0.0f ? (d - TargetBallDistanceLowerLimit) / span : 0.0f;
    const float back = Mathf::Lerp(DistanceToTargetBallBackMin, DistanceToTargetBallBackMax, s);
    height = Mathf::Lerp(CameraHeightBackMin, CameraHeightBackMax, s);
    Vector3 position = target - FlatAimDirection() * back;
    position.y = height;
    return position;
}

void TargetBallFocusCam::Drag(V2AimHelper& aim) {
    CrossPlatformInput::SetCursorLockState(CursorLockMode::Locked);
    float d = 0.0f;
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        // The first frame of a touch just records its position, so the view doesn't jump to a new
        // finger.
        if (mLastTouchPosition && touch.Phase == TouchPhase::Moved) {
            const Vector2 delta = touch.Position - *mLastTouchPosition;
            const float height = static_cast<float>(std::max(1, RenderScene::ScreenHeight()));
            // Only a clearly vertical drag moves this camera; sideways ones turn the cue.
            if (std::fabs(delta.y) > 5.0f * std::fabs(delta.x)) d = MobileInputMultiplier * delta.y / height;
        }
        mLastTouchPosition = touch.Position;
    }
    // The sign flips here: on a screen 1080 high, y falling by 54 gives d = -5 and a pull of +5,
    // which is backwards. Without a touch the amount is 0, yet Pull still has to run to follow a
    // change of target.
    Pull(aim, -d);
}

void TargetBallFocusCam::Pull(V2AimHelper& aim, float amount) {
    DeltaY = Mathf::Clamp(DeltaY + amount, DeltaYLowerLimit, DeltaYUpperLimit);
    const Vector3 focus = aim.TargetBallRenderedPosition;
    if (!(FocusBallPosition == focus) && CurrentState == State::DraggingBack) {
        CurrentState = State::SmoothTransition;
        mSmoothTransitionLerpParameter = DeltaY / (DeltaYUpperLimit * AngleModifier);
    }
    FocusBallPosition = focus;
    const bool hasBall = !(focus == kNoBall);
    if (DeltaY < 0.0f) {
        CurrentState = State::DraggingForward;
    } else if (DeltaY > 0.0f) {
        // When the aim leaves the ball during a pull back, DeltaY drops to 0 while the state stays
        // SmoothTransition, and ApplyState then starts the glide back to the cue camera.
        if (!hasBall) DeltaY = 0.0f;
        else if (mSmoothTransitionStartTime < 0.0f) CurrentState = State::DraggingBack;
    }
}

void TargetBallFocusCam::StartGlide() {
    const Transform* self = GetTransform();
    mSmoothTransitionStartTime = Time::GameTime();
    mSmoothStartPosition = self->Position();
    mSmoothStartRotation = self->Rotation();
    mSmoothStartFov = mCamera ? mCamera->FieldOfView : OriginalFOV;
}

// Runs on each aiming frame without a drag or pull. DeltaY is kept, so the view stays where the
// drag left it while a ball is targeted. If the target is gone and the view is still pulled back,
// it glides home; the start time check keeps a running glide from starting over.
void TargetBallFocusCam::Release(const V2AimHelper& aim) {
    CrossPlatformInput::SetCursorLockState(CursorLockMode::None);
    mLastTouchPosition.reset();
    const Transform* cue = CueCamera.Get();
    if (aim.TargetBallRenderedPosition == kNoBall && DeltaY > 0.0f && mSmoothTransitionStartTime < 0.0f && cue) {
        CurrentState = State::SmoothTransition;
        FocusBallPosition = kNoBall;
        StartGlide();
        mSmoothTargetPosition = cue->Position();
        mSmoothTargetRotation = cue->Rotation();
        mSmoothTargetFov = OriginalFOV;
    }
}

void TargetBallFocusCam::ApplyState() {
    const Transform* cue = CueCamera.Get();
    if (!cue) return;
    // SmoothTransition is spared because a glide home may run with DeltaY already 0; going to Idle
    // here would snap the camera to its end.
    if (DeltaY == 0.0f && CurrentState != State::SmoothTransition) CurrentState = State::Idle;
    const bool hasBall = !(FocusBallPosition == kNoBall);
    if (DeltaY != 0.0f && CurrentState == State::DraggingBack && hasBall) {
        float height = 0.0f;
        TargetPosition = BackPosition(FocusBallPosition, height);
        TargetRotation = LookFrom(TargetPosition, FocusBallPosition + Vector3::Up() * FocusPointHeightOffset);
    } else if (DeltaY != 0.0f && CurrentState == State::DraggingForward) {
        // The heading is flattened so that the cue camera's downward pitch doesn't shorten the
        // step back.
        Vector3 f = Flat(cue->Forward());
        f = f.SqrMagnitude() > 1e-10f ? f.Normalized() : Vector3::Forward();
        TargetPosition = cue->Position() - f * TargetPosOffsetMagnitudeForward;
        TargetPosition.y = MaxCameraHeightForward;
        Vector3 euler = cue->Rotation().EulerAngles();
        euler.x += DragForwardDownTilt;
        TargetRotation = Quaternion::Euler(euler);
    } else if (CurrentState == State::SmoothTransition) {
        if (mSmoothTransitionStartTime < 0.0f) StartGlide();
        mSmoothStartFov = mCamera ? mCamera->FieldOfView : OriginalFOV;
        if (!hasBall) {
            // Read again each frame, so the glide ends on the cue camera even if that moves
            // meanwhile.
            mSmoothTargetPosition = cue->Position();
            mSmoothTargetRotation = cue->Rotation();
            mSmoothTargetFov = OriginalFOV;
        } else {
            mSmoothTargetPosition = Vector3::Lerp(cue->Position(), TargetPosition, mSmoothTransitionLerpParameter);
            mSmoothTargetRotation = Quaternion::Slerp(cue->Rotation(), TargetRotation, mSmoothTransitionLerpParameter);
            mSmoothTargetFov = mSmoothStartFov;
        }
    }
}

void TargetBallFocusCam::Update() {
    if (!Active()) return;
    switch (CurrentState) {
    case State::ViewTable: return;
    // Lasts for one Update: the camera goes past the pocket along the ball's line and looks back
    // at the ball. The pose is then frozen by ViewTable, which LateUpdate applies in the same
    // frame.
    case State::FoundPocket: {
        const Vector3 h = FlatAimDirection() * CameraToPocketDistance;
        TargetPosition = TargetPocketPosition + h + Vector3::Up() * BehindPocketCameraHeight;
        const V2AimHelper* aim = Aim();
        TargetRotation = LookFrom(TargetPosition, aim ? aim->TargetBallRenderedPosition : TargetPocketPosition);
        CurrentState = State::ViewTable;
        return;
    }
    case State::CueBallHit: CheckTargetBallForPockets(); return;
    default: break;
    }
    V2AimHelper* aim = Aim();
    if (!aim) return;
    const V2CameraManager* cameras = mCameraManager.Get();
    // Taken before the branch, so pulls queued during a drag are dropped rather than played back
    // after it.
    const float pull = std::exchange(mPendingPull, 0.0f);
    if (CrossPlatformInput::GetPrimaryHitInput() && cameras && cameras->CursorLock) Drag(*aim);
    else if (pull != 0.0f && cameras && cameras->CursorLock) Pull(*aim, pull);
    else Release(*aim);
    ApplyState();
}

void TargetBallFocusCam::LateUpdate() {
    if (!Active()) return;
    const Transform* cue = CueCamera.Get();
    Camera* camera = mCamera.Get();
    Transform* self = GetTransform();
    if (!cue) return;
    switch (CurrentState) {
    case State::Idle: self->SetPositionAndRotation(cue->Position(), cue->Rotation()); break;
    case State::DraggingBack: {
        // A DeltaY of 25 with a limit of 50 gives t = 0.5: halfway to the target pose, field of
        // view 35 and focus multiplier 0.75.
        const float t = Mathf::Clamp01(DeltaY / (DeltaYUpperLimit * AngleModifier));
        self->SetPositionAndRotation(Vector3::Lerp(cue->Position(), TargetPosition, t),
                                     Quaternion::Slerp(cue->Rotation(), TargetRotation, t));
        camera->FieldOfView = Mathf::Lerp(OriginalFOV, DragBackTargetFOV, t);
        if (V2MouseOrbiter* rig = mCueCameraOrbiter.Get())
            rig->FocusMultiplier = Mathf::Lerp(MinFocusMultiplier, MaxFocusMultiplier, t);
        break;
    }
    case State::DraggingForward: {
        // Both values are negative, so t is positive: -25 / -50 = 0.5.
        const float t = Mathf::Clamp01(DeltaY / DeltaYLowerLimit);
        self->SetPositionAndRotation(Vector3::Lerp(cue->Position(), TargetPosition, t),
                                     Quaternion::Slerp(cue->Rotation(), TargetRotation, t));
        camera->FieldOfView = Mathf::Lerp(OriginalFOV, DragForwardTargetFOV, t);
        break;
    }
    case State::SmoothTransition: {
        // The multiplier is a rate per second: at 2 the glide takes half a second.
        const float t =
            Mathf::Clamp01((Time::GameTime() - mSmoothTransitionStartTime) * SmoothTransitionSpeedMultiplier);
        self->SetPositionAndRotation(Vector3::Lerp(mSmoothStartPosition, mSmoothTargetPosition, t),
                                     Quaternion::Slerp(mSmoothStartRotation, mSmoothTargetRotation, t));
        camera->FieldOfView = Mathf::Lerp(mSmoothStartFov, mSmoothTargetFov, t);
        if ((self->Position() - mSmoothTargetPosition).SqrMagnitude() < 1e-8f) {
            // Clearing the start time lets Pull choose DraggingBack again. Without a ball the
            // glide has ended on the cue camera, so a reset to Idle causes no jump.
            mSmoothTransitionStartTime = -1.0f;
            if (FocusBallPosition == kNoBall) ResetCamera();
            else CurrentState = State::DraggingBack;
        }
        break;
    }
    case State::ViewTable: self->SetPositionAndRotation(TargetPosition, TargetRotation); break;
    case State::CueBallHit:
    case State::FoundPocket: break;
    }
    // The views behind the cue ball or a pocket stay inside the room.
    if (const V2CameraManager* cameras = mCameraManager.Get())
        if (const V2MatchView* gm = mGameManager.Get(); gm && gm->CueBall())
            self->SetPosition(cameras->KeepInRoom(gm->CueBall()->GetTransform()->Position(), self->Position()));
}

// Leaves CueBallHit on each path, so it runs once per hit. Pockets and ball are compared in render
// scale, while the raycast works in physics scale.
void TargetBallFocusCam::CheckTargetBallForPockets() {
    const V2MatchView* gm = mGameManager.Get();
    const V2AimHelper* aim = Aim();
    const bool carom = gm && gm->PocketlessGameType();
    const Rigidbody* body = aim ? aim->TargetBallRigidBody.Get() : nullptr;
    // Aim() gets the helper through the game manager, so a non-null aim means gm can be used
    // below.
    if (aim && body && !carom) {
        const float m = gm->RenderScaleMultiplier();
        const Vector3 from = Flat(aim->TargetBallRenderedPosition);
        const Vector3 h = FlatAimDirection();
        // The first pocket whose mouth the object ball's line crosses.
        const PocketView* found = nullptr;
        float nearest = PocketRayLength * m;
        for (const PocketView& pocket : mPockets) {
            const Vector3 to = pocket.Position - from;
            // Splits the way to the pocket into a part along the ball's line and a part across it.
            // A pocket 1 ahead and 0.05 aside passes with a radius of 0.0891; one 0.1 aside does
            // not. Lowering nearest after each match leaves the closest pocket.
            const float along = Vector3::Dot(to, h);
            if (along <= 0.0f || along > nearest) continue;
            if ((to - h * along).Magnitude() > pocket.Radius) continue;
            found = &pocket;
            nearest = along;
        }
        // A ball between the object ball and that pocket: the view from above instead.
        RaycastHit hit;
        // Takes the render scale back out: 3 at multiplier 2 is 1.5 in physics units, which
        // matches body->Position().
        const float physicsLength = m > 0.0f ? nearest / m : nearest;
        const bool blocked =
            found && Physics::Raycast(body->Position(), h, hit, physicsLength, 1 << TableTags::BallLayer, false);
        if (found && !blocked) {
            // A middle pocket is viewed along the ball's own line, so its pose is left to the next
            // Update. Other pockets use the pose stored by BuildPockets.
            if (found->Middle) {
                TargetPocketPosition = found->Position;
                CurrentState = State::FoundPocket;
            } else {
                TargetPosition = found->ViewPosition;
                TargetRotation = found->ViewRotation;
                CurrentState = State::ViewTable;
            }
        }
    }
    // Still CueBallHit means a pocketless game, no target body, no pocket in line or a blocked
    // path. The view then takes the tournament camera's pose and field of view, or stays where it
    // is if there is none.
    if (CurrentState != State::CueBallHit) return;
    CurrentState = State::ViewTable;
    if (const Camera* tournament = TournamentCam.Get()) {
        TargetPosition = tournament->GetTransform()->Position();
        TargetRotation = tournament->GetTransform()->Rotation();
        if (Camera* camera = mCamera.Get()) {
            camera->FieldOfView = tournament->FieldOfView;
            camera->CullingMask &= ~(1u << HiddenOverheadLayer);
        }
    } else {
        TargetPosition = GetTransform()->Position();
        TargetRotation = GetTransform()->Rotation();
    }
}

} // namespace Quendra
