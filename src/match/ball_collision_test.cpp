/*
 * Measures the deflection of the cue ball with real shots. Update refreshes the aim angle every
 * frame and reads the keys; Shoot freezes that angle and arms two flags, which OnCollisionEnter
 * then steps through: first ball contact, then the next ball or cushion contact, which yields the
 * result. Key 2 stores the latest result, so it belongs after that second contact.
 */
#include "match/ball_collision_test.h"

#include <string>

#include "frame/log/logger.h"
#include "match/v2_aim_helper.h"
#include "match/v2_cue.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "table/v2_cue_ball.h"
#include "match/ingame_ui_base.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "table/synchronized_collision_marker.h"
#include "table/table_tags.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

void BallCollisionTest::Start() {
    GameObject* cue = GameObject::Find("SimulatedCue");
    mCue = Ref<V2Cue>(cue ? cue->GetComponent<V2Cue>() : nullptr);
    GameObject* manager = GameObject::Find("V2KorvelGameManager");
    mGameManager = Ref<V2MatchView>(manager ? manager->GetComponent<V2MatchView>() : nullptr);
}

void BallCollisionTest::MeasureAim() {
    const V2Cue* cue = mCue.Get();
    const auto* ball = GetComponent<V2CueBall>();
    if (!cue || !ball) return;
    const Vector3 shot = cue->ForceDirection.Flattened().Normalized();
    RaycastHit hit;
    // A normalized direction has squared length 1 and a zero one 0, so 0.5 tells them apart. With
    // no direction or no ball ahead, the previous angle stays.
    if (shot.SqrMagnitude() < 0.5f ||
        !Physics::SphereCast(GetTransform()->Position(), ball->GetRadius(), shot, hit, 100.0f, BallLayerMask, false))
        return;
    // A full hit gives 0 degrees. Between equal balls, a line passing one radius off centre gives
    // asin(1/2), or 30 degrees.
    mAimAngle = Vector3::Angle(shot * -1.0f, hit.Normal.Flattened().Normalized());
}

void BallCollisionTest::Shoot() {
    V2Cue* cue = mCue.Get();
    V2MatchView* gm = mGameManager.Get();
    const V2CueBall* ball = gm ? gm->CueBall() : nullptr;
    if (!cue || !ball) return;
    const V2AimHelper* aim = cue->AimHelper();
    const SynchronizedCollisionMarker* marker = aim ? aim->Marker.Get() : nullptr;
    mMarker = marker ? marker->SimulatedPosition() : GetTransform()->Position();
    // Copied because MeasureAim keeps changing mAimAngle while the balls roll.
    mShotAimAngle = mAimAngle;
    mShot = true;
    mHitBall = false;
    // The default test power of 16 samples the cue's curve at 16 / 32 = 0.5.
    gm->Commands().HitCueBall(
        {cue->ForceDirection, Spin, ball->ImpulseOf(cue->AnimCurve.Evaluate(TestShotPower / 32.0f))});
}

void BallCollisionTest::Update() {
    MeasureAim();
    if (Input::GetKeyDown(KeyCode::Alpha1)) Shoot();
    if (Input::GetKeyDown(KeyCode::Alpha2)) mCached.push_back({mSpeed, mShotAimAngle, mResultAngle});
    if (Input::GetKeyDown(KeyCode::Alpha3))
        if (V2MatchView* gm = mGameManager.Get())
            if (IngameUIBase* ui = gm->UI()) ui->PracticeReplayShot();
    if (Input::GetKeyDown(KeyCode::Alpha4)) {
        std::vector<Keyframe> keys;
        for (const Pair& p : mCached) keys.push_back({p.AimAngle, p.ResultAngle, 0, 0});
        Curve.SetKeys(std::move(keys));
    }
}

void BallCollisionTest::OnCollisionEnter(const Collision& collision) {
    if (!mShot || !collision.OtherGameObject) return;
    const bool ball = collision.OtherGameObject->CompareTag(TableTags::Ball);
    if (!mHitBall) {
        // The first ball contact: the velocity it arrived with.
        if (ball) {
            const auto* body = GetComponent<Rigidbody>();
            mStoredVelocity = body ? body->Velocity() : Vector3::Zero();
            mHitBall = true;
        }
        // Cushions touched before the first ball are ignored, and the first ball contact itself
        // never counts as the result.
        return;
    }
    if (!ball && !collision.OtherGameObject->CompareTag(TableTags::Border)) return;
    // The next contact: how far the path from the ghost-ball spot turned from the arriving line.
    const Vector3 away = (GetTransform()->Position() - mMarker).Flattened();
    // Measured against the reversed arrival: carrying straight on reads 180 degrees, coming
    // straight back reads 0.
    mResultAngle = Vector3::Angle(away, mStoredVelocity.Flattened() * -1.0f);
    mSpeed = mStoredVelocity.Magnitude();
    Logger::Log("CollisionVelocity: " + std::to_string(mSpeed) + " AimAngle: " + std::to_string(mShotAimAngle) +
                " AngleAfterCollision: " + std::to_string(mResultAngle));
    mShot = false;
}

} // namespace Quendra
