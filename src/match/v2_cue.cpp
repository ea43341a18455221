/*
 * Turns touch input and mirrored poses into the cue's transform, and the power bar's value into a
 * shot command. Aim yaw passes through the camera manager: top-view dragging, TurnAim and
 * SetCueTransform write it there, and the cue's own rig reads it back, so both hold the same
 * angle. The simulated cue and ball and the enlarged rendered table differ in size, and
 * RenderScale converts between them. Awake finds the components, Start resets the state, Init
 * turns touch aiming on, and SetCueBallTarget supplies the ball the aim and ray code needs.
 * EnableCue and DisableCue then bracket a turn.
 */
#include "match/v2_cue.h"
#include "match/cue_stick_model_manager.h"

#include <cmath>
#include <string>
#include "frame/log/log_level.h"
#include "frame/log/logger.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match/i_tutorial_hints.h"
#include "match/ingame_ui_base.h"
#include "platform/core/mathf.h"
#include "platform/core/random.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "table/cross_platform_input.h"
#include "match/cue_auto_aimer.h"
#include "table/synchronized_render_object.h"
#include "match/v2_camera_manager.h"
#include "match/v2_aim_helper.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "match/v2_mouse_orbiter.h"

namespace Quendra {

using QuendraService::GameType;

namespace {
// The name identifies the pending timer: Invoke, IsInvoking and CancelInvoke must all use this one
// string to find it.
constexpr const char* kSendCueSync = "SendCueSync";
constexpr TouchPhaseFlag kReleased = TouchPhaseFlag::Ended | TouchPhaseFlag::Canceled;
constexpr TouchPhaseFlag kNotBegan = TouchPhaseFlag::Moved | TouchPhaseFlag::Stationary | kReleased;
// Share of the swept angle the cue turns in the top view while a ball is in line.
constexpr float kTopViewFineAim = 0.184f;
} // namespace

V2MouseOrbiter* V2Cue::CueOrbiter() const { return mCueOrbiter.Get(); }
V2CueBall* V2Cue::TheCueBall() const { return mCueBall.Get(); }
V2AimHelper* V2Cue::AimHelper() const { return mAimHelper.Get(); }

// Null without a match view, so callers check the result before use.
V2CameraManager* V2Cue::Cameras() const {
    const V2MatchView* gm = GameManager.Get();
    return gm ? gm->Cameras() : nullptr;
}

// Without a match view the factor is 1, which leaves lengths unscaled.
float V2Cue::RenderScale() const {
    const V2MatchView* gm = GameManager.Get();
    return gm ? gm->RenderScaleMultiplier() : 1.0f;
}

// Subtracts the two headings seen from the centre. A point exactly on the centre has no heading,
// so the sweep is then 0.
float V2Cue::SweptAngle(Vector3 centre, Vector3 previous, Vector3 current) {
    const Vector3 a = (current - centre).Flattened(), b = (previous - centre).Flattened();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return 0.0f;
    float angle = (std::atan2(a.x, a.z) - std::atan2(b.x, b.z)) * Mathf::Rad2Deg;
    // Takes the short way round where the heading wraps: from -170 to 170 degrees the difference
    // is 340, which becomes -20.
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    return angle;
}

float V2Cue::ClampAngle(float angle, float min, float max) { return V2MouseOrbiter::ClampAngle(angle, min, max); }

void V2Cue::Awake() {
    mCueOrbiter = Ref<V2MouseOrbiter>(GetComponent<V2MouseOrbiter>());
    V2MatchView* gm = GameManager.Get();
    if (gm) {
        mCueHelp = Ref<Transform>(gm->CueHelp());
        // The callback checks its captured reference before touching members, and the token is
        // kept so that OnDestroy can unsubscribe.
        mRenderScaleToken = gm->RenderScaleUpdated.Add(this, [this, self = Ref<V2Cue>(this)](float) {
            if (!self) return;
            const V2MatchView* manager = GameManager.Get();
            // The marker lives on the rendered table.
            if (Transform* help = mCueHelp.Get(); help && manager)
                help->SetLocalScale(help->LocalScale() * manager->RenderScaleMultiplier());
        });
    } else {
        Logger::LogError("V2Cue: no game manager");
    }
    // The tip is looked up beside the cue, under the same parent. If it is not found,
    // UpdateForceDirection returns early and the shot direction stays as it was.
    if (Transform* parent = transform()->Parent()) mCuePeak = Ref<Transform>(parent->Find("RenderedCue"));
    mAimHelper = Ref<V2AimHelper>(GetComponent<V2AimHelper>());
    if (V2MouseOrbiter* rig = mCueOrbiter.Get(); rig && gm) rig->Initialize(gm);
    mTopCameraSpeed = 30.0f;
}

void V2Cue::OnDestroy() {
    if (V2MatchView* gm = GameManager.Get(); gm && mRenderScaleToken) gm->RenderScaleUpdated.Remove(mRenderScaleToken);
    mRenderScaleToken = 0;
}

void V2Cue::Start() {
    // Captures the rig's resting limit before anything eases it; LowerCueVerticalAngle later
    // returns to this value.
    if (const V2MouseOrbiter* rig = mCueOrbiter.Get()) DefaultHeightLimit = rig->FixedLimit();
    MouseAimEnabled = mEnableLowering = mAdjustAimDistance = mIsCueEnabled = mEnableSync = false;
    mCueSyncData.reset();
    mLastSentCueSyncData.reset();
    const Vector3 euler = transform()->EulerAngles();
    mX = euler.y;
    mY = euler.x;
    mXspeed = 1.5f;
    mRotation = Quaternion::Identity();
    mPosition = {};
    mLerpSpeed = 7.0f;
    if (const V2MatchView* gm = GameManager.Get()) {
        if (const SettingsManager* settings = gm->Settings()) {
            // TopCameraAim divides by the same 30, so a multiplier of 1.5 stores 45 and turns the
            // cue 1.5 degrees per degree swept.
            mTopCameraSpeed = 30.0f * settings->CameraSensitivityMultiplier();
            mTopCameraPreciseAimMultiplier = settings->AimSensitivityMultiplier();
        }
    }
}

// Start clears MouseAimEnabled, so this has to come after it for touch aiming to stay on.
void V2Cue::Init() {
    MouseAimEnabled = true;
    DisableCue();
    if (SynchronizedRenderObject* rendered = RenderedCue.Get())
        rendered->Initialize(transform(), SynchronizationMode::World, RenderScale());
}

// Hands the same ball to the rig and the aim helper, so that orbit, aim line and shot ray agree.
// Null empties the cue's own reference and the rig's target.
void V2Cue::SetCueBallTarget(V2CueBall* cueBall) {
    mCueBall = Ref<V2CueBall>(cueBall);
    if (V2MouseOrbiter* rig = mCueOrbiter.Get()) rig->Target = Ref<Transform>(cueBall ? cueBall->transform() : nullptr);
    if (V2AimHelper* aim = mAimHelper.Get()) aim->SetCueBall(cueBall);
}

void V2Cue::EnableCue() {
    mEnableLowering = true;
    mAdjustAimDistance = false;
    if (V2MouseOrbiter* rig = mCueOrbiter.Get()) {
        rig->SetEnabled(true);
        // The cue takes its yaw from the aim camera's rig; its own rig reading the same drag would count it twice.
        rig->SetEnableOrbit(false);
    }
    // Stops easing toward a mirrored pose, which would otherwise pull against the player's own aim
    // in Update.
    mEnableSync = false;
    mCueSyncData.reset();
    if (V2CameraManager* cameras = Cameras()) cameras->OnCueReadyToAim();
    mIsCueEnabled = true;
    // So the opponent sees the cue even when the player does not touch it.
    CancelInvoke(kSendCueSync);
    Invoke(kSendCueSync, SyncUpdateRate, [this] { SendCueSync(); });
    if (CueAutoAimer* autoAim = GetComponent<CueAutoAimer>()) autoAim->CheckAutoAim();
}

// Ends the turn's aiming and drops the state that must not leak into the next one: the pending
// send, the mirrored pose, the spin and the pull-back.
void V2Cue::DisableCue() {
    SetRenderers(false);
    mEnableLowering = false;
    mAdjustAimDistance = false;
    if (V2MouseOrbiter* rig = mCueOrbiter.Get()) rig->SetEnabled(false);
    mCueSyncData.reset();
    mEnableSync = false;
    if (V2MatchView* gm = GameManager.Get())
        if (IMatchHitPanel* ui = gm->UI()) ui->SetHitPanelInteraction(false, false);
    mIsCueEnabled = false;
    CancelInvoke(kSendCueSync);
    // With no last pose to compare against, the next turn's first message goes out even if the cue
    // has not moved.
    mLastSentCueSyncData.reset();
    mSpinPosition = {};
    mCuePower = 0.0f;
}

void V2Cue::SetRenderers(bool render) {
    CueStickModelManager* models = GetComponent<CueStickModelManager>();
    // Update calls this every frame with true, so the old flag is read before it is overwritten,
    // and the models are updated only on a real change. A missing manager leaves this false, which
    // also covers the use of the pointer at the end.
    const bool changed = models && models->ShouldRender != render;
    if (models) models->ShouldRender = render;
    if (V2AimHelper* aim = mAimHelper.Get()) {
        if (render) aim->Enable();
        else aim->Disable();
    }
    // Only the renderers go: the copy keeps following, so its tip stays valid for the shot ray.
    if (SynchronizedRenderObject* rendered = RenderedCue.Get())
        for (Renderer* r : rendered->GetGameObject()->GetComponentsInChildren<Renderer>(true)) r->SetEnabled(render);
    if (Transform* help = mCueHelp.Get())
        if (Renderer* marker = help->GetGameObject()->GetComponent<Renderer>()) marker->SetEnabled(render);
    if (changed) models->UpdateCueStickModels();
}

// Both marks are overwritten, so passing false withdraws one set earlier.
void V2Cue::SetCueSticksDirty(bool user, bool opponent) {
    if (CueStickModelManager* models = GetComponent<CueStickModelManager>()) {
        models->IsUserCuestickDirty = user;
        models->IsOpponentCuestickDirty = opponent;
    }
}

// An enabled cue is driven locally while play is available; a mirrored pose is followed
// separately, whenever ApplyCueSync has switched that on. The shot direction is measured before
// the frame's turning, from where the rendered tip stands at that moment.
void V2Cue::Update() {
    V2MatchView* gm = GameManager.Get();
    if (!gm || !gm->IsStarted()) return;
    IngameUIBase* ui = gm->UI();
    if (mIsCueEnabled && gm->IsAvailableToPlay()) {
        UpdateForceDirection();
        UpdateCueRotation();
        CueAimControl();
        LowerCueVerticalAngle();
        SetRenderers(true);
        if (!gm->Is(V2MatchKind::Tutorial) && ui) ui->SetHitPanelInteraction(true, false);
    } else if (ui) {
        // The guided match keeps the bar on while its power-bar hint runs.
        const ITutorialHints* hints = ui->TutorialHints;
        ui->SetHitPanelInteraction(gm->Is(V2MatchKind::Tutorial) && hints && hints->IsPowerBarTutorialPlaying(), false);
    }
    if (mEnableSync) {
        UpdateForceDirection();
        FollowCueSync();
    }
}

// Casts a ray from the rendered tip, puts the marker where it lands and stores the direction that
// Hit sends. If the ray misses, marker and direction keep their last values.
void V2Cue::UpdateForceDirection() {
    if (!mCueBall) return;
    const Transform* tip = mCuePeak.Get();
    if (!tip) return;
    // The tip belongs to the rendered copy, which the render scale enlarges.
    RaycastHit hit;
    if (!Physics::Raycast(tip->Position(), tip->Forward(), hit, 20.0f * RenderScale(), CueRayLayerMask)) return;
    if (Transform* help = mCueHelp.Get()) {
        help->SetPosition(hit.Point);
        help->SetRotation(Quaternion::FromToRotation(Vector3::Up(), hit.Normal));
    }
    const Vector3 n = (hit.Point - tip->Position()).Normalized();
    // Only the horizontal part comes from the ray. The height is replaced by the tuned constant
    // after normalising, so the vector is generally not of unit length.
    ForceDirection = {n.x, VerticalDownForce, n.z};
}

// Backs the cue away from the ball along its own forward axis by the rig's distance, so it keeps
// pointing at the ball whatever the rotation. Without a ball or rig the cue stays put.
void V2Cue::PlaceBehindBall(Quaternion rotation) {
    V2CueBall* ball = mCueBall.Get();
    const V2MouseOrbiter* rig = mCueOrbiter.Get();
    if (!ball || !rig) return;
    transform()->SetPositionAndRotation(ball->transform()->Position() + rotation * Vector3{0, 0, -rig->Distance},
                                        rotation);
}

// Top-view aiming must come first: it writes the new yaw to the camera manager, and the rig then
// reads it. The other way round the rig would get the previous frame's yaw.
void V2Cue::UpdateCueRotation() {
    V2CameraManager* cameras = Cameras();
    V2MouseOrbiter* rig = mCueOrbiter.Get();
    if (!cameras || !rig) return;
    if (TopCameraAiming(*cameras)) TopCameraAim(*cameras);
    rig->SyncOrbitX(cameras->GetCueCameraOrbitSyncX());
}

bool V2Cue::TopCameraAiming(const V2CameraManager& cameras) const {
    const V2MatchView* gm = GameManager.Get();
    const IMatchHitPanel* ui = gm ? gm->UI() : nullptr;
    const bool quickTop = ui && ui->QuickTopView();
    return !quickTop && cameras.CurrentCameraType() == V2CameraType::TopCam;
}

// In the top view the cue is placed first and its new yaw is then stored with the cameras, as
// TopCameraAim would otherwise overwrite a yaw stored there alone with the cue's own.
void V2Cue::TurnAim(float degrees) {
    V2CameraManager* cameras = Cameras();
    if (!mIsCueEnabled || !MouseAimEnabled || !cameras || degrees == 0.0f) return;
    if (TopCameraAiming(*cameras)) {
        const Vector3 euler = transform()->Rotation().EulerAngles();
        PlaceBehindBall(Quaternion::Euler(euler.x, euler.y + degrees, euler.z));
        cameras->SetCueCameraOrbitSyncX(euler.y + degrees);
    } else {
        cameras->SetCueCameraOrbitSyncX(cameras->GetCueCameraOrbitSyncX() + degrees);
    }
    // Turning counts as aiming, so the vertical angle may ease down again after a pull-back.
    mAdjustAimDistance = false;
    TryInvokeSendCueSync();
}

// The first touch points the cue straight at the touched spot. Later touches turn it by the angle
// swept since the previous frame, so putting a finger down elsewhere does not make the cue jump.
void V2Cue::TopCameraAim(V2CameraManager& cameras) {
    V2CueBall* ball = mCueBall.Get();
    const Camera* top = cameras.TopCamera();
    if (MouseAimEnabled && ball && top && CrossPlatformInput::GetPrimaryHitInput(kReleased)) {
        const float scale = RenderScale();
        const Vector3 c = ball->transform()->Position().Flattened();
        // The depth of the cue ball's plane below the camera, so a perspective top camera maps as well.
        const Vector3 screen = CrossPlatformInput::GetPrimaryInputPosition();
        const float depth = top->GetTransform()->Position().y - ball->transform()->Position().y * scale;
        // The touch lands on the rendered table; dividing by the scale brings it to the simulated
        // ball's space. At scale 2, a rendered x of 4 becomes 2.
        const Vector3 p = (top->ScreenToWorldPoint({screen.x, screen.y, depth}) / scale).Flattened();
        const Quaternion current = transform()->Rotation();
        if (CrossPlatformInput::GetPrimaryHitInput(kNotBegan) && !mFirstTouchMade) {
            mFirstTouchMade = true;
            const Vector3 a = p - c;
            // A touch exactly on the ball's centre gives no direction, so the cue keeps its yaw.
            if (a.SqrMagnitude() > 0.0f) {
                const Vector3 euler = current.EulerAngles();
                const float yaw = std::atan2(a.x, a.z) * Mathf::Rad2Deg;
                PlaceBehindBall(Quaternion::Euler(euler.x, yaw, euler.z));
            }
        } else {
            // With no stored point, this frame only records one and turning starts on the next.
            if (mPreviousFrameInputPosition) {
                // The cue turns by the angle the finger swept around the cue ball, scaled by the camera
                // sensitivity, and slowed for fine aim while a ball is in line.
                float step = SweptAngle(c, *mPreviousFrameInputPosition, p) * (mTopCameraSpeed / 30.0f);
                const V2MatchView* gm = GameManager.Get();
                // With both sensitivities at 1, a sweep of 10 degrees turns the cue 1.84 degrees
                // here instead of 10.
                if (gm && gm->IsPreciseAimOn()) step *= kTopViewFineAim * mTopCameraPreciseAimMultiplier;
                if (step != 0.0f) {
                    const Vector3 euler = current.EulerAngles();
                    PlaceBehindBall(Quaternion::Euler(euler.x, euler.y + step, euler.z));
                }
            }
            mPreviousFrameInputPosition = p;
        }
    } else {
        // Forgets the point when the touch ends, so that the next drag is not measured from where
        // the last one stopped.
        mPreviousFrameInputPosition.reset();
    }
    // Runs without a touch as well, which keeps the cue camera's yaw equal to the cue's for when
    // the view changes.
    cameras.SetCueCameraOrbitSyncX(transform()->EulerAngles().y);
}

void V2Cue::CueAimControl() {
    if (!MouseAimEnabled) return;
    if (CrossPlatformInput::GetPrimaryHitInput(kReleased) ||
        CrossPlatformInput::GetLeftThumbStick().Magnitude() > 0.0f) {
        mAdjustAimDistance = false;
        TryInvokeSendCueSync();
    }
}

// Moves the limit a fraction of the remaining way to its resting value each frame, and holds it
// between that value and the maximum. Paused while the power bar is pulled back, so the cue does
// not tilt during the stroke.
void V2Cue::LowerCueVerticalAngle() {
    V2MouseOrbiter* rig = mCueOrbiter.Get();
    if (!rig || !mEnableLowering || mAdjustAimDistance) return;
    const float lowered = Mathf::Lerp(rig->FixedLimit(), DefaultHeightLimit, Time::DeltaTime() * LowerSpeed);
    rig->SetFixedLimit(Mathf::Clamp(lowered, DefaultHeightLimit, MaxVerticalAngle));
}

// The shift is added to the vertical part only, so a centred spin point still gives an offset.
// With a limit of 0.02 and a shift of 0.01, a height of 0.5 gives 0.02.
void V2Cue::SetAimPosition(Vector2 position) {
    mSpinPosition = position;
    mOffset = {MarkerLimit * position.x, MarkerLimit * position.y + MarkerBottomShift};
    if (V2MouseOrbiter* rig = mCueOrbiter.Get()) rig->SetOffset(mOffset);
    TryInvokeSendCueSync();
}

// Starts from the rig's first distance each time, so repeated calls do not add up: with 1.0 and a
// MaxDistance of 0.5, a pull of 0.4 gives 1.2.
void V2Cue::SetAimDistance(float distanceScale) {
    if (V2MouseOrbiter* rig = mCueOrbiter.Get()) rig->Distance = rig->FirstDistance() + MaxDistance * distanceScale;
    mCuePower = distanceScale;
    // A value of 0 neither schedules a message nor pauses the lowering; a pause already set lasts
    // until the player aims again or the cue is enabled or disabled.
    if (distanceScale > 0.0f) {
        TryInvokeSendCueSync();
        mAdjustAimDistance = true;
    }
}

// A send already pending covers this change too, because SendCueSync reads the pose when the timer
// fires. A long drag thus gives one message per interval, not one per frame.
void V2Cue::TryInvokeSendCueSync() {
    if (!IsInvoking(kSendCueSync)) Invoke(kSendCueSync, SyncUpdateRate, [this] { SendCueSync(); });
}

void V2Cue::SendCueSync() {
    if (!mIsCueEnabled) return;
    const Transform* t = transform();
    const QuendraNetwork::CueSyncData pose(t->Position(), t->Rotation(), mCuePower, mSpinPosition);
    if (mLastSentCueSyncData && mLastSentCueSyncData->IsEqualTo(pose)) return;
    if (V2MatchView* gm = GameManager.Get()) gm->Commands().SendCueSync(pose);
    mLastSentCueSyncData = pose;
}

// Stores the target and shows power and spin at once; the cue itself eases there in Update, and a
// newer pose simply replaces the target.
void V2Cue::ApplyCueSync(const QuendraNetwork::CueSyncData& cueSyncData) {
    SetRenderers(true);
    mCueSyncData = cueSyncData;
    if (const V2MatchView* gm = GameManager.Get())
        if (IMatchHitPanel* ui = gm->UI()) {
            ui->ApplyCuePoweSync(cueSyncData.Power);
            ui->ApplySpinPosSync(cueSyncData.SpinPos);
        }
    mEnableSync = true;
}

// Closes a share of the remaining gap each frame: at 0.02 seconds and a speed of 5 that is a
// tenth, so the cue slows as it gets near.
void V2Cue::FollowCueSync() {
    if (!mCueSyncData) return;
    Transform* t = transform();
    const float k = Time::DeltaTime() * SyncLerpSpeed;
    t->SetPositionAndRotation(Vector3::Lerp(t->Position(), mCueSyncData->Position, k),
                              Quaternion::Slerp(t->Rotation(), mCueSyncData->Rotation, k));
}

void V2Cue::SetCueTransform(Vector3 position, Quaternion rotation) {
    const Vector3 euler = rotation.EulerAngles();
    mX = euler.y;
    mY = euler.x;
    mPosition = position;
    mRotation = rotation;
    transform()->SetPositionAndRotation(position, rotation);
    V2CameraManager* cameras = Cameras();
    if (!cameras) return;
    // Without storing the yaw in the cameras and the rig, the next UpdateCueRotation would hand
    // the rig the old angle.
    cameras->SetCueCameraOrbitSyncX(transform()->EulerAngles().y);
    if (V2MouseOrbiter* rig = mCueOrbiter.Get()) rig->SyncOrbitX(cameras->GetCueCameraOrbitSyncX());
}

const V2CueBall* V2Cue::ShotBall() const {
    if (const V2CueBall* ball = mCueBall.Get()) return ball;
    const V2MatchView* gm = GameManager.Get();
    return gm ? gm->CueBall() : nullptr;
}

float V2Cue::MaxPower() const {
    const V2CueBall* ball = ShotBall();
    return ball ? ball->MaxPower() : 0.0f;
}

// Maps the fill through the curve to an impulse. With zero power or no ball nothing is sent and
// the cue stays enabled; only its distance is reset.
void V2Cue::Hit(float fill, Vector3 spinPoint) {
    const V2CueBall* ball = ShotBall();
    const float power = ball ? ball->ImpulseOf(AnimCurve.Evaluate(fill)) : 0.0f;
    const float maxPower = ball ? ball->MaxPower() : 0.0f;
    V2MatchView* gm = GameManager.Get();
    if (power > 0.0f && gm) {
        QuendraNetwork::HitBallData shot(ForceDirection, spinPoint, power);
        const GameType game = gm->TheGameType();
        const bool pocketGame = game == GameType::EightBall || game == GameType::NineBall || game == GameType::Snooker;
        // Only a strong first-turn shot is varied: an impulse of exactly 150 is sent as it is.
        if (pocketGame && power > 150.0f && gm->States() && gm->States()->TurnNumber == 1) {
            Random& random = mRandom ? *mRandom : Random::Shared();
            // Maps 0 to -1 and 1 to +1.
            const int sign = random.Range(0, 2) * 2 - 1;
            const float u = random.Range(0.01f, 0.25f);
            const float d = power * u * static_cast<float>(sign);
            float randomised = power + d;
            // An increase that would pass the maximum becomes a decrease of the same size: 200
            // with a shift of 40 and a maximum of 220 gives 160, not 240.
            if (randomised > maxPower) randomised = power - d;
            randomised = Mathf::Clamp(randomised, 0.0f, maxPower);
            shot.CuePower = randomised;
            // The logged uValue is the size of the shift in impulse, not the drawn fraction.
            Logger::Log("Randomizing power on break. Sign=" + std::to_string(sign) +
                            "   uValue=" + std::to_string(power * u) + "   Oldpower=" + std::to_string(power) +
                            "   Newpower=" + std::to_string(randomised),
                        Constants::LogLevel::Debug_5);
        }
        gm->Commands().HitCueBall(shot);
        if (V2CameraManager* cameras = Cameras(); cameras && mCueBall)
            cameras->InformBallHit(mCueBall->transform()->Position());
        DisableCue();
    }
    // Undoes the pull-back of SetAimDistance whether or not a shot was sent.
    if (V2MouseOrbiter* rig = mCueOrbiter.Get()) rig->ResetDistance();
}

} // namespace Quendra
