/*
 * Works out what the stroke would hit and draws the aiming aids for it. LateUpdate hides them each
 * frame and calls Draw while aiming is enabled and the balls rest; Draw finds the first contact,
 * places the marker and lines, and publishes the target ball and its direction, which
 * TargetBallFocusCam reads. CollisionPosition is a separate query that answers for a given origin
 * and direction without drawing.
 */
#include "match/v2_aim_helper.h"

#include <algorithm>
#include <cmath>
#include "frame/log/logger.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_match_mode.h"
#include "match/v2_player_manager.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "table/synchronized_aim_line.h"
#include "table/synchronized_collision_marker.h"
#include "table/synchronized_render_object.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

void V2AimHelper::Awake() { mCue = Ref<V2Cue>(GetComponent<V2Cue>()); }

V2CueBall* V2AimHelper::CueBall() const { return mCueBall.Get(); }

void V2AimHelper::Start() {
    V2MatchView* gm = GameManager.Get();
    if (!gm) Logger::LogError("V2AimHelper: no game manager");
    if (SynchronizedCollisionMarker* marker = Marker.Get()) marker->Initialize(gm);
    if (SynchronizedAimLine* line = AimLine.Get()) line->Initialize(gm);
    mEnabled = false;
}

void V2AimHelper::OnDestroy() { mCueBall = {}; }

void V2AimHelper::SetCueBall(V2CueBall* cueBall) {
    // Has to come before mCueBall changes, or the previous ball's helper line would stay on.
    DisableRenderers();
    mCueBall = Ref<V2CueBall>(cueBall);
    if (!cueBall) return;
    mMarkerRadius = cueBall->GetRadius();
    if (SynchronizedAimLine* line = AimLine.Get()) line->SetMarkerRadius(mMarkerRadius);
    if (SynchronizedCollisionMarker* marker = Marker.Get())
        marker->SetSimulatedMarkerScale(Vector3::One() * (2.0f * mMarkerRadius));
    // Fetched until one is found, then kept. It comes from the game manager's CueBall() and not
    // from the ball passed in, so the marker keeps that look when another ball is struck.
    if (mCueBallTexture) return;
    const V2MatchView* gm = GameManager.Get();
    const V2CueBall* white = gm ? gm->CueBall() : nullptr;
    const V2Ball* ball = white ? white->BallScript() : nullptr;
    const SynchronizedRenderObject* rendered = ball ? ball->RenderedBall.Get() : nullptr;
    if (!rendered) return;
    const auto renderers = rendered->GetGameObject()->GetComponentsInChildren<MeshRenderer>(true);
    if (!renderers.empty())
        if (MaterialPtr material = renderers.front()->SharedMaterial()) mCueBallTexture = material->GetMainTexture();
}

void V2AimHelper::DisableRenderers() {
    if (SynchronizedCollisionMarker* marker = Marker.Get()) marker->DisableRenderers();
    if (SynchronizedAimLine* line = AimLine.Get()) line->DisableRenderer();
    if (V2CueBall* ball = mCueBall.Get()) ball->DisableHelperLine();
}

void V2AimHelper::LateUpdate() {
    // Draw has several early returns; hiding first means that each of them leaves nothing on
    // screen.
    DisableRenderers();
    const V2MatchView* gm = GameManager.Get();
    // When Draw doesn't run, the target fields keep their last values. TargetBallFocusCam depends
    // on this after a shot, when it follows the ball that was aimed at.
    if (mEnabled && mCueBall && gm && gm->AreBallsResting()) Draw();
}

float V2AimHelper::CueYaw() const {
    const V2Cue* cue = mCue.Get();
    return cue ? cue->GetTransform()->EulerAngles().y : 0.0f;
}

// Without a game manager or ball the answer is no, but a missing match mode or missing rules allow
// the hit.
bool V2AimHelper::IsAllowedToHit(GameObject* ball) const {
    const V2MatchView* gm = GameManager.Get();
    if (!gm || !ball) return false;
    if (gm->Is(V2MatchKind::SoloChallenge)) return !gm->MatchMode() || gm->MatchMode()->CanHitBall(ball);
    if (gm->Is(V2MatchKind::Practice) || gm->Is(V2MatchKind::Tutorial)) return true;
    return gm->Rules() ? gm->Rules()->CanHitBall(ball) : true;
}

// Reports the moment the aim leaves the agent's target, in games against the AI and outside the
// player's turn. With target "A", the names "A", "A", "B" fire the event once, at "B". An
// unchanged name returns early, and an empty last name never counts as a loss.
bool V2AimHelper::DetectTargetLost(const std::string& name) {
    const V2MatchView* gm = GameManager.Get();
    if (!gm || !gm->Is(V2MatchKind::VersusAI) || !gm->Players() || gm->Players()->IsItMyTurn()) return false;
    if (name == mLastHitName) return false;
    const bool lost = !mLastHitName.empty() && mLastHitName == AgentTargetName;
    mLastHitName = name;
    if (lost) OnAgentTargetLost();
    return lost;
}

void V2AimHelper::Draw() {
    V2MatchView* gm = GameManager.Get();
    V2CueBall* cueBall = mCueBall.Get();
    const V2Cue* cue = mCue.Get();
    SynchronizedCollisionMarker* marker = Marker.Get();
    if (!gm || !cueBall || !cue) return;
    const Vector3 d = cue->ForceDirection.Flattened().Normalized();
    if (d.SqrMagnitude() == 0.0f) return;
    const AimContact contact =
        FirstContact(cueBall->transform()->Position(), mMarkerRadius, d, mRaycastHits.data(), HitBufferSize);
    if (contact.What == AimContact::Kind::None) return;
    const Quaternion rotation =
        cueBall->RendererTransform() ? cueBall->RendererTransform()->Rotation() : Quaternion::Identity();
    const Vector3 n = contact.Hit.Normal;
    if (contact.What == AimContact::Kind::Ball) {
        const bool valid = IsAllowedToHit(contact.Object);
        if (valid) {
            const float alpha = QuadColor.a;
            gm->Commands().SetPreciseAim(true);
            const V2Ball* ball = contact.Object->GetComponent<V2Ball>();
            SynchronizedRenderObject* rendered = ball ? ball->RenderedBall.Get() : nullptr;
            TargetBallRenderedPosition =
                rendered ? rendered->GetUpdatedPosition() : contact.Object->GetTransform()->Position();
            TargetBallRigidBody = Ref<Rigidbody>(contact.Object->GetComponent<Rigidbody>());
            if (gm->PocketlessGameType()) {
                const float c = Vector3::Cross(d, n).y;
                const Vector3 deflection = CaromDeflection(n, d);
                AimHelperDirection = deflection;
                float quadYaw = 0.0f, cueYaw = 0.0f;
                ComparableYaws(c < 0.0f, deflection, CueYaw(), quadYaw, cueYaw);
                // The line's frame is a quarter turn left of its heading.
                const Vector3 heading = FromYaw(quadYaw + 90.0f);
                const Vector3 anchor = marker ? marker->SimulatedPosition() : contact.CueBallCentre;
                if (SynchronizedAimLine* line = AimLine.Get())
                    line->DrawQuad(anchor, Quaternion::LookRotation(heading), deflection,
                                   LineOpacity(n, d, alpha, true));
            } else {
                // Here the direction is the object ball's path, while in pocketless games it is
                // the cue ball's deflection. TargetBallFocusCam takes its heading from this field
                // in both cases.
                AimHelperDirection = ObjectBallDirection(n, d);
                if (SynchronizedAimLine* line = AimLine.Get())
                    line->DrawQuad(contact.Object->GetTransform()->Position(), AimHelperDirection,
                                   LineOpacity(n, d, alpha, false));
            }
        } else {
            // The marker is still drawn below, flagged as not valid, but there is no aim line and
            // the camera loses its target.
            gm->Commands().SetPreciseAim(false);
            TargetBallRenderedPosition = {0, -1, 0};
            TargetBallRigidBody = {};
        }
        if (marker) {
            // The marker is drawn before the helper line, because the line is given the marker's
            // rendered position.
            marker->Draw(contact.CueBallCentre, rotation, mCueBallTexture, valid);
            cueBall->DrawHelperLine(marker->RenderedPosition());
        }
    } else if (contact.What == AimContact::Kind::Cushion) {
        gm->Commands().SetPreciseAim(false);
        if (marker) {
            marker->Draw(contact.CueBallCentre, rotation, mCueBallTexture, true);
            cueBall->DrawHelperLine(marker->RenderedPosition());
        }
        TargetBallRenderedPosition = {0, -1, 0};
        TargetBallRigidBody = {};
    }
    DetectTargetLost(contact.Object ? contact.Object->Name() : std::string());
}

Vector3 V2AimHelper::CollisionPosition(Vector3 origin, Vector3 direction) {
    const Vector3 d = direction.Flattened().Normalized();
    // Cleared up front so that each early return leaves it false. A y of -100 in the result means
    // that no ball is met first.
    IsBallCollisionNeedsToBeEnsured = false;
    if (d.SqrMagnitude() == 0.0f) return {0, -100, 0};
    // The cue lies along the stroke: its yaw is the stroke's.
    const float strokeYaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    std::vector<RaycastHit> hits = Physics::SphereCastAll(origin, mMarkerRadius, d, CastDistance, AimLayerMask);
    if (hits.size() < 2) return {0, -100, 0};
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    // The nearest hit that isn't a starting overlap decides, hence the sort: a cushion in front of
    // a ball gives no collision, even if the ball lies on the line.
    for (const RaycastHit& hit : hits) {
        if (IsStartingOverlap(hit, d)) continue;
        const Collider* collider = Physics::ColliderOf(hit);
        if (!collider || !collider->CompareTag(TableTags::Ball)) return {0, -100, 0};
        const float c = Vector3::Cross(d, hit.Normal).y;
        float quadYaw = 0.0f, cueYaw = 0.0f;
        ComparableYaws(c < 0.0f, CaromDeflection(hit.Normal, d), strokeYaw, quadYaw, cueYaw);
        // True when the deflection and the stroke differ by at most mEnsureMaxAngle, once
        // ComparableYaws has made the two yaws comparable.
        IsBallCollisionNeedsToBeEnsured = std::fabs(cueYaw - quadYaw) <= mEnsureMaxAngle;
        // Steps back from the contact point to the centre of the swept ball: a hit at x = 1 with
        // normal (-1, 0, 0) and radius 0.0405 gives x = 0.9595.
        return hit.Point + hit.Normal * mMarkerRadius;
    }
    return {0, -100, 0};
}

} // namespace Quendra
