/*
 * Orbits a camera around a target, turning drags into yaw and pitch and placing the transform each
 * frame. Update runs first and derives the frame's drag speeds from the defaults stored in Start,
 * slowing yaw while precise aim is on. LateUpdate then reads the drag with those speeds, limits
 * the pitch, and sets position and rotation from the angles and distance. A flag set while reading
 * a fast drag feeds back into the next Update. Without a target neither step does anything;
 * without a match manager, precise aim counts as off.
 */
#include "match/v2_mouse_orbiter.h"
#include "match/i_tutorial_hints.h"
#include "match/ingame_ui_base.h"

#include <cmath>
#include "frame/log/logger.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody_constraints.h"
#include "platform/render/render_scene.h"
#include "match/v2_aim_helper.h"
#include "match/target_ball_focus_cam.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"

namespace Quendra {

void V2MouseOrbiter::Initialize(V2MatchView* gameManager) { mGameManager = Ref<V2MatchView>(gameManager); }

// Takes off or adds a single turn before clamping, so 370 becomes 10 and -370 becomes -10; angles
// within one turn go straight to the limits.
float V2MouseOrbiter::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

// The larger bound comes first, so the blend runs from 0 at TargetBallDistanceMax to 1 at
// TargetBallDistanceMin, and a nearer ball gives faster turning. With the values from Start and
// FocusMultiplier 1, an input of 3.0 gives 0.5, 1.625 gives 2.75 and 0.25 gives 5.0.
float V2MouseOrbiter::PreciseAimFactor(float squaredDistance) const {
    const float t = Mathf::InverseLerp(TargetBallDistanceMax, TargetBallDistanceMin, squaredDistance);
    return (SensitivityMultiplierMin + (SensitivityMultiplierMax - SensitivityMultiplierMin) * t) * FocusMultiplier;
}

void V2MouseOrbiter::Start() {
    mRotation = Quaternion::Identity();
    mPosition = {};
    mOffset = {};
    mEnableOrbit = true;
    mDistanceFollow = true;
    mFirstDistance = Distance;
    mLerpedDistance = Distance;
    const Vector3 euler = transform()->EulerAngles();
    mX = euler.y;
    mY = euler.x;
    // Update overwrites both speeds, so the configured values are kept here as the base for each
    // recalculation.
    mDefaultXspeed = Xspeed;
    mDefaultYspeed = Yspeed;
    if (Rigidbody* body = rigidbody()) body->SetConstraints(body->Constraints() | FreezeRotation);
    if (!mGameManager) {
        if (GameObject* found = GameObject::Find("V2KorvelGameManager"))
            mGameManager = Ref<V2MatchView>(found->GetComponent<V2MatchView>());
        if (!mGameManager) Logger::LogWarning("V2MouseOrbiter: no V2MatchView in the scene; default sensitivities");
    }
    // Read once per match: a change in the settings applies from the next match.
    if (V2MatchView* gm = mGameManager.Get()) {
        if (SettingsManager* settings = gm->Settings()) {
            mSensitivityMultiplier = settings->CameraSensitivityMultiplier();
            mPreciseAimSensitivityMultiplier = settings->AimSensitivityMultiplier();
        }
    }
    SensitivityMultiplierMax = 5.0f;
    SensitivityMultiplierMin = 0.5f;
    TargetBallDistanceMax = 3.0f;
    TargetBallDistanceMin = 0.25f;
}

bool V2MouseOrbiter::PreciseAimOn() const {
    const V2MatchView* gm = mGameManager.Get();
    return gm && gm->IsPreciseAimOn();
}

bool V2MouseOrbiter::FocusCameraActive() const {
    const V2MatchView* gm = mGameManager.Get();
    const V2CameraManager* cameras = gm ? gm->Cameras() : nullptr;
    return cameras && cameras->CurrentCameraType() == V2CameraType::TargetBallFocusCam;
}

const TargetBallFocusCam* V2MouseOrbiter::FocusCam() const {
    const V2MatchView* gm = mGameManager.Get();
    const V2CameraManager* cameras = gm ? gm->Cameras() : nullptr;
    return cameras ? cameras->FocusCam() : nullptr;
}

void V2MouseOrbiter::Update() {
    Transform* target = Target.Get();
    if (!target) return;
    // Closes a share of the gap each frame: from 6 towards 10 with speed 5 and a 0.02 s frame
    // gives 6.4.
    if (Lerp) mLerpedDistance = Mathf::LerpUnclamped(mLerpedDistance, Distance, LerpSpeed * Time::DeltaTime());
    if (!PreciseAimOn() || mSkipPreciseAim) {
        Xspeed = mDefaultXspeed;
        Yspeed = mDefaultYspeed * 0.4f;
        return;
    }
    // The aim line publishes the ball it meets.
    if (const V2MatchView* gm = mGameManager.Get(); gm && gm->CueStick())
        if (const V2AimHelper* aim = gm->CueStick()->AimHelper()) {
            // Cleared when the line meets no ball, so an old target does not keep affecting the
            // speed.
            if (aim->TargetBallRigidBody) AimTargetBallPosition = aim->TargetBallRenderedPosition;
            else AimTargetBallPosition.reset();
        }
    // Starts again from the default, so the factor multiplied in below does not build up over
    // frames. A default of 100 with sensitivity 1 gives 8 here, then 4 at factor 0.5 or 40 at
    // factor 5.
    Xspeed = mDefaultXspeed * 0.08f * mPreciseAimSensitivityMultiplier;
    Yspeed = mDefaultYspeed * 0.4f;
    // Without a target ball on the aim line the far end of the range applies.
    float squared = TargetBallDistanceMax;
    if (AimTargetBallPosition) {
        Vector3 cueBall = target->Position();
        float scale = 1.0f;
        if (V2MatchView* gm = mGameManager.Get()) scale = gm->RenderScaleMultiplier();
        // Brings the cue ball to the scale of the rendered target position, so the two points can
        // be subtracted.
        cueBall = cueBall * scale;
        // The distance range is in metres; the table is laid out in physics units, the copy at render scale.
        const float metre = PhysicsSettings::kUnitsPerMetre * (scale > 0.0f ? scale : 1.0f);
        squared = (*AimTargetBallPosition - cueBall).SqrMagnitude() / (metre * metre);
    }
    Xspeed *= PreciseAimFactor(squared);
}

const ITutorialHints* V2MouseOrbiter::TutorialHints() const {
    const V2MatchView* gm = mGameManager.Get();
    const IngameUIBase* ui = gm ? gm->UI() : nullptr;
    return ui ? ui->TutorialHints : nullptr;
}

void V2MouseOrbiter::ReadDrag(float gain, float orbit) {
    const ITutorialHints* hints = TutorialHints();
    if (hints && hints->IsCameraTutorialPlaying()) {
        // The guided match's demonstration drags the cue by itself until the player touches.
        const float width = static_cast<float>(std::max(1, RenderScene::ScreenWidth()));
        mX += DragToAngle(hints->SimulatedAxisX() * 20.0f * orbit, width, Xspeed, gain);
        return;
    }
    if (Input::TouchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    // A touch that has not yet Moved only records its position, so a new finger elsewhere causes
    // no jump.
    if (mLastTouchPosition && touch.Phase == TouchPhase::Moved) {
        float dx = touch.Position.x - mLastTouchPosition->x;
        float dy = touch.Position.y - mLastTouchPosition->y;
        // The focus camera takes vertical drags itself.
        if (FocusCameraActive()) {
            dy = 0.0f;
            // No turning while the focus camera glides to a new view.
            const TargetBallFocusCam* focus = FocusCam();
            if (focus && focus->CurrentState == TargetBallFocusCamState::SmoothTransition) dx = 0.0f;
            // The focus and power-bar hints want the aim kept where the first hint left it.
            if (hints && (hints->IsFocusCameraTutorialPlaying() || hints->IsPowerBarTutorialPlaying())) dx = 0.0f;
        }
        const float width = static_cast<float>(std::max(1, RenderScene::ScreenWidth()));
        const float height = static_cast<float>(std::max(1, RenderScene::ScreenHeight()));
        const float yawStep = DragToAngle(dx * orbit, width, Xspeed, gain);
        mX += yawStep;
        // Yaw takes the horizontal part of a drag, but pitch changes only when the drag is mainly
        // vertical: dx 10, dy 6 turns sideways only, dx 6, dy 10 does both.
        if (std::fabs(dy) > std::fabs(dx)) mY -= DragToAngle(dy * orbit, height, Yspeed, gain);
        // A fast swipe keeps its full speed on the next frame.
        mSkipPreciseAim = std::fabs(yawStep) > 1.0f;
    } else {
        mSkipPreciseAim = false;
    }
    // Stored even while orbiting is disabled, so enabling it mid-drag continues from the finger's
    // current place.
    mLastTouchPosition = touch.Position;
}

void V2MouseOrbiter::LateUpdate() {
    Transform* target = Target.Get();
    if (!target) return;
    const float orbit = mEnableOrbit ? 1.0f : 0.0f;
    // In precise aim Update has already put the aim sensitivity into Xspeed, so the camera
    // sensitivity is left out.
    const float gain = PreciseAimOn() ? m3DCameraSpeed : m3DCameraSpeed * mSensitivityMultiplier;
    ReadDrag(gain, orbit);

    mY = ClampAngle(mY, YminLimit, YmaxLimit);
    // Applied after the clamp, so 25 holds whatever the limits are, and the pitch continues from
    // 25 once unlocked.
    if (IsYRotationLocked) mY = 25.0f;
    const float r = Lerp ? mLerpedDistance : Distance;
    Quaternion rotation;
    Vector3 offset;
    if (ReverseAxes) {
        rotation = Quaternion::Euler(0.0f, mX, -mY);
        offset = {-r, mOffset.y, mOffset.x};
    } else {
        rotation = Quaternion::Euler(mY, mX, 0.0f);
        offset = {mOffset.x, mOffset.y, -r};
    }
    if (Lerp) rotation = Quaternion::Approach(mRotation, rotation, Time::DeltaTime() * LerpSpeed);
    mRotation = rotation;
    // While following is off, the camera circles the stored point instead of the moving target.
    const Vector3 centre = mDistanceFollow ? target->Position() : mLastCueBallPos;
    mPosition = centre + mRotation * offset;
    // Near an end cushion the full distance would put the camera behind the room's wall.
    if (const V2MatchView* gm = mGameManager.Get())
        if (const V2CameraManager* cameras = gm->Cameras()) mPosition = cameras->KeepInRoom(centre, mPosition);
    transform()->SetPositionAndRotation(mPosition, mRotation);
}

} // namespace Quendra
