/*
 * Picks a ball for the local player and points the cue at it. CheckAutoAim collects the balls on
 * the table, GetHittableBalls keeps those the cue ball reaches first, and GetTargets pairs them
 * with pocket colliders by cut angle. The smallest cut wins; without a pair the nearest hittable
 * ball is taken, and without a hittable ball the cue stays as it is. References and pocket
 * colliders are fetched on the first check and kept for later ones.
 */
#include "match/cue_auto_aimer.h"

#include <algorithm>
#include "frame/log/logger.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "match/v2_aim_helper.h"
#include "table/v2_ball.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "match/v2_mouse_orbiter.h"

namespace Quendra {

using QuendraService::GameType;

namespace {

constexpr const char* kBallTag = "Ball";

// The hits of a cast sorted nearest first.
std::vector<RaycastHit> SortedCast(Vector3 origin, float radius, Vector3 direction, int mask) {
    std::vector<RaycastHit> hits =
        Physics::SphereCastAll(origin, radius, direction, CueAutoAimer::RaycastDistance, mask);
    // Callers walk the hits and stop at or keep the first match, so they depend on this order.
    // Hits at equal distance stay in the order the cast returned them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

GameObject* ObjectOf(const RaycastHit& hit) {
    Collider* c = Physics::ColliderOf(hit);
    return c ? c->GetGameObject() : nullptr;
}

} // namespace

// A non-empty list set before the first CheckAutoAim takes the place of the table's own colliders,
// because Initialize then leaves the list alone.
void CueAutoAimer::SetTargetColliders(std::vector<Transform*> colliders) {
    mAIColliders.clear();
    for (Transform* t : colliders) mAIColliders.emplace_back(t);
}

void CueAutoAimer::Initialize() {
    // Set before the early returns below, so a failed setup is not repeated on every check and the
    // warning is logged at most once.
    mIsInitialized = true;
    CueStick = Ref<V2Cue>(GetComponent<V2Cue>());
    V2Cue* cue = CueStick.Get();
    mGameManager = cue ? cue->GameManager : Ref<V2MatchView>();
    CueBall = Ref<V2CueBall>(cue ? cue->TheCueBall() : nullptr);
    V2MatchView* gm = mGameManager.Get();
    if (!gm || !mAIColliders.empty()) return;
    GameObject* colliders = gm->ActiveAIColliders();
    if (!colliders) {
        Logger::LogWarning("CueAutoAimer: no target colliders for this table; only the nearest ball is aimed at");
        return;
    }
    for (int i = 0; i < colliders->GetTransform()->ChildCount(); ++i)
        mAIColliders.emplace_back(colliders->GetTransform()->GetChild(i));
}

bool CueAutoAimer::CanApplyAutoAim() const {
    const V2MatchView* gm = mGameManager.Get();
    const V2PlayerManager* players = gm ? gm->Players() : nullptr;
    if (!players) return false;
    if (!players->IsItMyTurn() && !players->IsItHotseatsTurn()) return false;
    const GameType game = gm->TheGameType();
    if (game != GameType::EightBall && game != GameType::NineBall && game != GameType::Snooker) return false;
    // Practice is left unaided, and without rules there is no way to tell a break shot.
    if (gm->Is(V2MatchKind::Practice) || !gm->Rules()) return false;
    if (!gm->Rules()->IsBreakShot()) return true;
    // The tutorial's first shot is aimed once the tutorial's own mode exists; challenges aim the break.
    return gm->Is(V2MatchKind::SoloChallenge);
}

// Without a cue or its aim helper no ball counts as allowed, so nothing gets aimed at.
bool CueAutoAimer::IsAllowedToHit(GameObject* ball) const {
    const V2Cue* cue = CueStick.Get();
    const V2AimHelper* aim = cue ? cue->AimHelper() : nullptr;
    return aim && aim->IsAllowedToHit(ball);
}

std::vector<GameObject*> CueAutoAimer::GetHittableBalls(const std::vector<GameObject*>& candidates) const {
    std::vector<GameObject*> hittable;
    const V2CueBall* cueBall = CueBall.Get();
    if (!cueBall) return hittable;
    const Vector3 from = cueBall->GetTransform()->Position();
    const float radius = cueBall->GetRadius();
    for (GameObject* candidate : candidates) {
        const Vector3 d = (candidate->GetTransform()->Position() - from).Flattened();
        // A candidate exactly on the cue ball's spot gives no direction to cast along.
        if (d.SqrMagnitude() == 0.0f) continue;
        for (const RaycastHit& hit : SortedCast(from, radius, d.Normalized(), BallHitLayerMask)) {
            GameObject* object = ObjectOf(hit);
            // The mask 4608 is 4096 + 512, layers 12 and 9. Hits on layer 12 are passed over here,
            // and so is the cue ball, where the cast begins.
            if (!object || object->Layer() != BallLayer || object->GetComponent<V2CueBall>()) continue;
            // What is added is the ball struck first, not always the candidate: with ball A in
            // front of ball B, both casts find A, and the search keeps it from being listed twice.
            if (object->CompareTag(kBallTag) && IsAllowedToHit(object) &&
                std::find(hittable.begin(), hittable.end(), object) == hittable.end())
                hittable.push_back(object);
            // The first object ball ends the cast even when the rules forbid it, since it blocks
            // whatever lies behind.
            break;
        }
    }
    return hittable;
}

std::vector<AutoAimTarget> CueAutoAimer::GetTargets(const std::vector<GameObject*>& hittable) const {
    std::vector<AutoAimTarget> targets;
    const V2CueBall* cueBall = CueBall.Get();
    if (!cueBall) return targets;
    const Vector3 cue = cueBall->GetTransform()->Position();
    const float radius = cueBall->GetRadius();
    for (GameObject* ball : hittable) {
        const Vector3 b = ball->GetTransform()->Position();
        for (const Ref<Transform>& collider : mAIColliders) {
            const Transform* k = collider.Get();
            if (!k) continue;
            const Vector3 toPocket = (k->Position() - b).Flattened();
            // The angle between the cue ball's line to the ball and the ball's line to the pocket:
            // 0 is a straight shot, and a pocket at 80 degrees falls outside the 75 degree limit.
            const float angle = Vector3::Angle((b - cue).Flattened(), toPocket);
            if (angle > HitConeApexAngle || toPocket.SqrMagnitude() == 0.0f) continue;
            GameObject* hitBall = nullptr;
            GameObject* pocket = nullptr;
            // Unlike the computer opponent, a ball or cushion before the pocket does not rule it out.
            for (const RaycastHit& hit : SortedCast(b, radius, toPocket.Normalized(), PocketHitLayerMask)) {
                GameObject* object = ObjectOf(hit);
                if (!object) continue;
                if (!hitBall && object->Layer() == BallLayer) hitBall = object;
                if (!pocket && object->Layer() == AiColliderLayer) pocket = object;
            }
            // The ball found by the cast may differ from the one being looped over, so it is
            // checked against the rules again and is the one stored. One ball can appear with
            // several pockets.
            if (hitBall && pocket && pocket->CompareTag(AiColliderTag) && IsAllowedToHit(hitBall))
                targets.push_back({hitBall, pocket->GetTransform(), angle});
        }
    }
    std::stable_sort(targets.begin(), targets.end(),
                     [](const AutoAimTarget& a, const AutoAimTarget& b) { return a.ShotAngle < b.ShotAngle; });
    return targets;
}

void CueAutoAimer::CheckAutoAim() {
    if (!mIsInitialized) Initialize();
    // The cue may have had no cue ball yet when Initialize ran, so an empty reference is looked up
    // again on each check.
    if (!CueBall) CueBall = Ref<V2CueBall>(CueStick ? CueStick->TheCueBall() : nullptr);
    if (!CanApplyAutoAim() || !CueBall) return;
    const V2MatchView* gm = mGameManager.Get();
    std::vector<GameObject*> candidates;
    for (const Ref<GameObject>& ball : gm->Balls()) {
        const V2Ball* script = ball ? ball->GetComponent<V2Ball>() : nullptr;
        // Balls that are off the table, and objects without a ball script or with an ID of 0 or
        // less, never become candidates.
        if (script && script->ID > 0 && script->State() == BallState::OnTable) candidates.push_back(ball.Get());
    }
    const std::vector<GameObject*> hittable = GetHittableBalls(candidates);
    const std::vector<AutoAimTarget> targets = GetTargets(hittable);
    GameObject* target = nullptr;
    if (!targets.empty()) {
        target = targets.front().Ball;
    } else if (!hittable.empty()) {
        const Vector3 cue = CueBall->GetTransform()->Position().Flattened();
        float best = 0.0f;
        for (GameObject* ball : hittable) {
            const float d = (ball->GetTransform()->Position().Flattened() - cue).SqrMagnitude();
            // Squared distances are enough for comparing. The first ball is taken unconditionally,
            // and on a tie the earlier one stays.
            if (!target || d < best) {
                target = ball;
                best = d;
            }
        }
    } else {
        return;
    }
    // In the tutorial the rotation is only stored in TargetCueRotation; the cue itself is not
    // turned.
    if (gm->Is(V2MatchKind::Tutorial)) GenerateShotCueRotation(target);
    else RotateCueToTarget(target);
}

// Needs a valid target and CueBall, both of which CheckAutoAim has established before it gets
// here.
void CueAutoAimer::GenerateShotCueRotation(GameObject* target) {
    V2Cue* cue = CueStick.Get();
    InitialCueRotation = cue ? cue->GetTransform()->Rotation() : Quaternion::Identity();
    const Vector3 d =
        (target->GetTransform()->Position() - CueBall->GetTransform()->Position()).Flattened().Normalized();
    TargetCueRotation = Quaternion::LookRotation(d);
}

void CueAutoAimer::RotateCueToTarget(GameObject* target) {
    GenerateShotCueRotation(target);
    V2Cue* cue = CueStick.Get();
    if (!cue) return;
    const V2MouseOrbiter* rig = cue->CueOrbiter();
    const float distance = rig ? rig->Distance : 0.0f;
    // Keeps the cue at the rig's distance behind the ball: with a distance of 3 it sits 3 units
    // back along the new line, facing the ball.
    cue->SetCueTransform(CueBall->GetTransform()->Position() + TargetCueRotation * Vector3{0, 0, -distance},
                         TargetCueRotation);
}

} // namespace Quendra
