/*
 * Checks a requested shot and turns it into a force and a torque impulse on the cue ball, and
 * reports the ball's contacts and its departure from the table to the match. Hit only stores the
 * shot and tells the match; FixedUpdate applies it in a later physics step. The match also
 * supplies the render scale, kept current by a subscription, which sets the width of the helper
 * line.
 */
#include "table/v2_cue_ball.h"

#include "table/shot_power.h"
#include <cmath>
#include <string>
#include "frame/log/logger.h"
#include "table/v2_table_events.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "table/synchronized_render_object.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"

namespace Quendra {

void V2CueBall::Awake() { mBallScript = Ref<V2Ball>(GetComponent<V2Ball>()); }

V2Ball* V2CueBall::BallScript() const { return mBallScript.Get(); }

void V2CueBall::InitReferences(V2TableEvents* match) {
    // One subscription at a time: a re-initialised ball drops the one it had.
    if (V2TableEvents* previous = mGameManager.Get(); previous && mRenderScaleToken)
        previous->RenderScaleUpdated.Remove(mRenderScaleToken);
    mRenderScaleToken = 0;
    mGameManager = Ref<V2TableEvents>(match);
    if (match) {
        mRenderScaleMultiplier = match->RenderScaleMultiplier();
        // The captured Ref is tested first, so the scale is written only while the ball still
        // exists.
        mRenderScaleToken = match->RenderScaleUpdated.Add(this, [this, self = Ref<V2CueBall>(this)](float m) {
            if (self) mRenderScaleMultiplier = m;
        });
    }
}

void V2CueBall::OnDestroy() {
    if (V2TableEvents* gm = mGameManager.Get(); gm && mRenderScaleToken)
        gm->RenderScaleUpdated.Remove(mRenderScaleToken);
    mRenderScaleToken = 0;
}

BallState V2CueBall::GetBallState() const { return mBallScript ? mBallScript->State() : BallState::OnTable; }

float V2CueBall::GetRadius() const {
    const SphereCollider* s = GetComponent<SphereCollider>();
    return s ? s->Radius() : 0.0f;
}

float V2CueBall::Mass() const {
    const Rigidbody* rb = GetComponent<Rigidbody>();
    // Without a body the mass counts as 1, so ImpulseOf and MaxPower still have a figure to work
    // with.
    return rb ? rb->Mass() : 1.0f;
}

float V2CueBall::ImpulseOf(float fill) const { return ShotPower::Impulse(fill, Mass()); }

float V2CueBall::MaxPower() const { return ShotPower::MaxImpulse(Mass()); }

Transform* V2CueBall::RendererTransform() const {
    const V2Ball* ball = mBallScript.Get();
    const SynchronizedRenderObject* rendered = ball ? ball->RenderedBall.Get() : nullptr;
    return rendered ? rendered->GetGameObject()->GetTransform() : nullptr;
}

void V2CueBall::DrawHelperLine(Vector3 renderedTarget) {
    LineRenderer* line = HelperLine.Get();
    const V2Ball* ball = mBallScript.Get();
    SynchronizedRenderObject* rendered = ball ? ball->RenderedBall.Get() : nullptr;
    if (!line || !rendered) return;
    // The radius is in physics units and the line is drawn at render scale: radius 0.3 at scale 2
    // gives a width of 0.18.
    line->StartWidth = line->EndWidth = GetRadius() * mRenderScaleMultiplier * 0.3f;
    line->SetPositionCount(2);
    line->SetPosition(0, rendered->GetUpdatedPosition());
    line->SetPosition(1, renderedTarget);
    line->SetEnabled(true);
}

void V2CueBall::DisableHelperLine() {
    if (LineRenderer* line = HelperLine.Get()) line->SetEnabled(false);
}

void V2CueBall::Hit(const QuendraNetwork::HitBallData& shot) {
    const float p = shot.CuePower;
    const Vector3 d = shot.ForceDirection, s = shot.ForcePosition;
    // This must come before the range check: a NaN in the direction or position makes each
    // comparison there false, so the shot would be let through.
    if (!std::isfinite(p) || !d.IsFinite() || !s.IsFinite()) {
        Logger::LogError("V2CueBall.Hit: shot with non-finite values refused");
        return;
    }
    // A shot without power is dropped silently, and the match is not told of it.
    if (!(p > 0.0f)) return;
    // The cue writes its own vertical component into a flat unit direction without normalising again, so
    // the flat part must not exceed unit length and the vertical one stays within one unit.
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // The small margins allow for rounding. A direction of (0.6, -0.5, 0.8) passes, since its flat
    // part is exactly 1 although its full length is about 1.12.
    if (p > MaxPower() * 1.001f || flat > 1.01f || flat < 0.01f || std::fabs(d.y) > 1.0f || std::fabs(s.x) > 1.0f ||
        std::fabs(s.y) > 1.0f || std::fabs(s.z) > 1.0f) {
        Logger::LogError("V2CueBall.Hit: shot out of range refused: " + shot.ToString());
        return;
    }
    // One shot is held at a time: another accepted before this one is applied takes its place.
    mLastHitBallData = shot;
    mHitRequest = true;
    if (V2TableEvents* gm = mGameManager.Get()) gm->InformCueBallShot(*this, d);
}

void V2CueBall::FixedUpdate() {
    if (!mHitRequest) return;
    // Frozen for a move of its own, the ball would take no impulse: the shot waits for its release.
    if (const V2Ball* ball = mBallScript.Get(); ball && ball->IsBeingMoved()) return;
    ApplyHit();
    mHitRequest = false;
}

void V2CueBall::ShotImpulse(const QuendraNetwork::HitBallData& shot, Vector3& force, Vector3& torque) const {
    const float P = shot.CuePower;
    const Vector3 d = shot.ForceDirection, s = shot.ForcePosition;
    force = d * P;
    // The vertical offset turns the ball about the level axis square to the shot, with separate
    // factors above and below centre. For d = (0, 0, 1) and s = (0, 0.5, 0) the torque is (0.5k,
    // 0, 0), which for positive k drives the top of the ball forward along the shot. The sideways
    // offset s.x acts about the upright axis alone.
    const float k = s.y > 0.0f ? P * VerticalUpTorque * VerticalUpTorqueMultiplier : P * VerticalDownTorque;
    torque = {k * d.z * s.y, -(P * HorizontalTorque * HorizontalTorqueMultiplier * s.x), -(k * d.x * s.y)};
}

void V2CueBall::ApplyHit() {
    Rigidbody* rb = rigidbody();
    if (!rb) return Logger::LogError("V2CueBall: no rigid body");
    const float P = mLastHitBallData.CuePower;
    // Set before the torque is added, so the spin from the shot is held to this limit and not to
    // the one the body had before.
    rb->SetMaxAngularVelocity(maxAngularVelo);
    ShotImpulse(mLastHitBallData, forceVec3, torqueVec3);
    rb->AddForce(forceVec3, ForceMode::Impulse);
    rb->AddTorque(torqueVec3, ForceMode::Impulse);
    // The volume is the share of full power: a shot at half of MaxPower plays at 0.5.
    if (V2Ball* ball = mBallScript.Get()) ball->PlaySfx(SfxType::CueHit, P / MaxPower());
}

// Contacts are reported as they end, not as they begin; a ball is passed on with both objects, a
// cushion without any.
void V2CueBall::OnCollisionExit(const Collision& collision) {
    V2TableEvents* gm = mGameManager.Get();
    GameObject* other = collision.OtherGameObject;
    if (!gm || !other) return;
    if (other->CompareTag(TableTags::Ball)) gm->InformCueBallHit(other, gameObject());
    else if (other->CompareTag(TableTags::Border)) gm->InformCueBallHitRails();
}

void V2CueBall::OnTriggerEnter(Collider* other) {
    V2TableEvents* gm = mGameManager.Get();
    // The order matters, because TakeLeftTableReport yields true only once. In a pocketless game
    // this returns before asking, which leaves the report for a V2CaromBall sharing the same
    // V2Ball.
    if (!gm || !other || gm->PocketlessGameType() || !mBallScript || !mBallScript->TakeLeftTableReport()) return;
    if (other->CompareTag(TableTags::Pocket)) gm->InformCueBallPocketed();
    else if (other->CompareTag(TableTags::RoomFloor)) gm->InformCueBallJumpOffTable();
}

} // namespace Quendra
