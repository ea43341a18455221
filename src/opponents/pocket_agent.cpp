/*
 * Plays a pocket game's turn as a chain of routines: wait for rest, choose a shot, turn the cue
 * onto it, then charge and strike. GenerateShot leaves its choice in LastGeneratedShot as pots
 * sorted by cut, one ball without a pocket, or a kick direction, and the turn routine branches on
 * which it finds. The yaw in mYaw links the steps: aiming writes it and the strike reads it. Ball
 * in hand runs apart from this, with a routine that sets up a sweep and Update advancing it each
 * frame.
 */
#include "opponents/pocket_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_shot_flow.h"
#include "match/v2_state_manager.h"
#include "platform/core/mathf.h"
#include "platform/core/random.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "records/realtime/hit_ball_data.h"
#include "match/v2_aim_helper.h"
#include "table/v2_ball.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

namespace {

Vector3 Flat(Vector3 v) { return Vector3{v.x, 0.0f, v.z}; }

// Yaw counts from +z towards +x, so (1, 0, 0) gives 90 degrees; DirectionOfYaw is the inverse.
float YawOf(Vector3 direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

Vector3 DirectionOfYaw(float yaw) {
    const float r = yaw * Mathf::Deg2Rad;
    return Vector3{std::sin(r), 0.0f, std::cos(r)};
}

// The hits of a cast ordered by distance, without those on `skip` (the cast's own starting ball).
std::vector<RaycastHit> CastSkipping(Vector3 origin, float radius, Vector3 direction, int mask,
                                     const GameObject* skip) {
    std::vector<RaycastHit> hits =
        Physics::SphereCastAll(origin, radius, direction, KorvelAgent::RAYCAST_DISTANCE, mask);
    // Callers look only at the front entry as the first contact, so the order is essential.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    std::erase_if(hits, [skip](const RaycastHit& h) {
        const Collider* c = Physics::ColliderOf(h);
        return !c || c->GetGameObject() == skip;
    });
    return hits;
}

GameObject* ObjectOf(const RaycastHit& hit) {
    Collider* c = Physics::ColliderOf(hit);
    return c ? c->GetGameObject() : nullptr;
}

} // namespace

// Casts the cue ball's full width towards each ball and keeps whichever ball is met first, which
// may be another one. If ball 5 hides ball 3, both casts find 5, hence the duplicate check. A ball
// that is partly covered on that line counts as hidden.
std::vector<GameObject*> PocketAgent::GetHittableBalls(const std::vector<GameObject*>& balls) {
    std::vector<GameObject*> hittable;
    const V2CueBall* cue = CueBall.Get();
    if (!cue) return hittable;
    GameObject* cueObject = cue->GetGameObject();
    const Vector3 from = cue->GetTransform()->Position();
    for (GameObject* ball : balls) {
        if (!ball || ball == cueObject) continue;
        const Vector3 d = Flat(ball->GetTransform()->Position() - from).Normalized();
        const auto hits = CastSkipping(from, AgentStats.SphereCastRadius, d, BALL_HIT_LAYER_MASK, cueObject);
        if (hits.empty()) continue;
        GameObject* first = ObjectOf(hits.front());
        if (first && first->CompareTag(BALL_TAG) && IsAllowedToHit(first) &&
            std::find(hittable.begin(), hittable.end(), first) == hittable.end())
            hittable.push_back(first);
    }
    return hittable;
}

// Pairs each ball with each pocket its path can reach. Entries of `balls` must not be null; the
// list from GetHittableBalls meets that.
std::vector<AgentTargetData> PocketAgent::GetTargets(const std::vector<GameObject*>& balls) {
    std::vector<AgentTargetData> targets;
    const V2CueBall* cue = CueBall.Get();
    if (!cue) return targets;
    const Vector3 from = cue->GetTransform()->Position();
    for (GameObject* ball : balls) {
        const Vector3 at = ball->GetTransform()->Position();
        const Vector3 d1 = Flat(at - from).Normalized();
        for (const auto& k : mAIColliders) {
            const Transform* pocket = k.Get();
            if (!pocket) continue;
            const Vector3 d2 = Flat(pocket->Position() - at).Normalized();
            // The cut angle: 0 means cue ball, ball and pocket lie in line, and larger means a
            // thinner hit. The builder's default limit is 75 degrees.
            const float angle = Vector3::Angle(d1, d2);
            if (angle > AgentStats.HitConeApexAngle) continue;
            // Sweeps the object ball's path to the pocket, leaving out the ball itself. The first
            // thing met must be this very pocket's collider, so another ball or another pocket in
            // between rules the pair out.
            const auto hits = CastSkipping(at, AgentStats.SphereCastRadius, d2, POCKET_HIT_LAYER_MASK, ball);
            if (hits.empty()) continue;
            const GameObject* first = ObjectOf(hits.front());
            if (first && first->CompareTag(AI_COLLIDER_TAG) && first->GetTransform() == pocket && IsAllowedToHit(ball))
                targets.emplace_back(ball->GetTransform(), first->GetTransform(), angle);
        }
    }
    // The turn routine tries targets from the front, so the straightest pots come first.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const AgentTargetData& a, const AgentTargetData& b) { return a.ShotAngle < b.ShotAngle; });
    return targets;
}

void PocketAgent::GenerateShot() {
    ResetAgentParameters();
    const auto hittable = GetHittableBalls(LiveBalls());
    LastGeneratedShot.Targets = GetTargets(hittable);
    if (!LastGeneratedShot.Targets.empty()) return;
    // FindKick may come back empty too; the turn then shoots along the cue's present yaw.
    if (hittable.empty()) {
        LastGeneratedShot.KickDirection = FindKick();
        return;
    }
    // No pot in sight: strike the nearest ball it may play full in the face.
    const Vector3 from = CueBall->GetTransform()->Position();
    // The cue ball is known to exist here, since GetHittableBalls returns an empty list without
    // one.
    const auto nearest = std::min_element(hittable.begin(), hittable.end(), [from](GameObject* a, GameObject* b) {
        return Vector3::Distance(a->GetTransform()->Position(), from) <
               Vector3::Distance(b->GetTransform()->Position(), from);
    });
    // The null pocket tells AimDirection to aim at the ball's centre and the turn routine to skip
    // the fine sweep.
    LastGeneratedShot.Targets.emplace_back((*nearest)->GetTransform(), nullptr, 0.0f);
}

// Tries one-cushion escapes in half-degree steps all round the cue ball. Each ray is cast to its
// first contact, mirrored there and cast again; the cheapest path that ends on a playable ball
// wins, and none gives an empty result.
std::optional<Vector3> PocketAgent::FindKick() const {
    const V2CueBall* cue = CueBall.Get();
    if (!cue) return std::nullopt;
    GameObject* cueObject = cue->GetGameObject();
    const Vector3 from = cue->GetTransform()->Position();
    const float r = AgentStats.SphereCastRadius;
    constexpr int kRays = 720;
    std::optional<Vector3> best;
    float bestCost = std::numeric_limits<float>::max();
    for (int i = 0; i < kRays; ++i) {
        const Vector3 d = DirectionOfYaw(360.0f * static_cast<float>(i) / kRays);
        const auto first = CastSkipping(from, r, d, BALL_HIT_LAYER_MASK, cueObject);
        if (first.empty()) continue;
        const GameObject* rail = ObjectOf(first.front());
        const Vector3 n = Flat(first.front().Normal).Normalized();
        // A ray that meets a ball first is no kick, and a normal with no horizontal part gives no
        // direction to mirror about.
        if (!rail || rail->CompareTag(BALL_TAG) || n.SqrMagnitude() < 0.5f) continue;
        const Vector3 at = from + d * first.front().Distance;
        // Mirrors the path about the cushion's normal: (0.6, 0, 0.8) against a normal of (0, 0,
        // -1) leaves as (0.6, 0, -0.8).
        const Vector3 out = Flat(d - n * (2.0f * Vector3::Dot(d, n))).Normalized();
        // Starts a twentieth of a radius along the new path, so the second cast begins off the
        // cushion instead of touching it.
        const auto second = CastSkipping(at + out * (0.05f * r), r, out, BALL_HIT_LAYER_MASK, cueObject);
        if (second.empty()) continue;
        GameObject* ball = ObjectOf(second.front());
        if (!ball || !ball->CompareTag(BALL_TAG) || !IsAllowedToHit(ball)) continue;
        // Short paths that meet the ball nearly full in the face survive the cushion's inaccuracy best.
        const Vector3 toCentre = Flat(ball->GetTransform()->Position() - at);
        // As `out` has unit length, the cross product's length is the distance by which the path
        // misses the ball's centre.
        const float offCentre = Vector3::Cross(out, toCentre).Magnitude();
        // Legs of 10 and 6 with a miss of 0.5 cost 18, so a longer path of 17.5 dead on centre
        // beats them.
        const float cost = first.front().Distance + second.front().Distance + 4.0f * offCentre;
        if (cost < bestCost) bestCost = cost, best = d;
    }
    return best;
}

Vector3 PocketAgent::AimDirection(const AgentTargetData& target) const {
    const V2CueBall* cue = CueBall.Get();
    const Transform* ball = target.Ball.Get();
    if (!cue || !ball) return Vector3::Forward();
    const Vector3 from = cue->GetTransform()->Position(), at = ball->GetTransform()->Position();
    if (!target.Pocket) return Flat(at - from).Normalized();
    const Vector3 toPocket = Flat(target.Pocket->Position() - at).Normalized();
    // The cue ball's centre at contact lies two radii behind the object ball on the pocket line.
    const Vector3 ghost = at - toPocket * (2.0f * AgentStats.SphereCastRadius);
    // With a radius of 0.5, a ball at x = 4 and a pocket at x = 10, the ghost lies at x = 3, and
    // the cue ball is sent there instead of at the ball's centre.
    return Flat(ghost - from).Normalized();
}

float PocketAgent::GetNormalShotPower() {
    // The default interval of 8 to 16 gives powers from 0.25 to 0.5, cut down to what the player's
    // cue allows.
    const int n = Rng().Range(AgentStats.PowerInterval[0], AgentStats.PowerInterval[1] + 1);
    return Mathf::Clamp(static_cast<float>(n) / 32.0f, 0.0f, mMaxPowerPercentage);
}

float PocketAgent::GetBreakShotPower() {
    const int n = Rng().Range(AgentStats.PowerInterval[0], AgentStats.PowerInterval[1] + 1);
    // Twice the normal draw: 0.5 to 1 with the default interval, before the clamp.
    return Mathf::Clamp(2.0f * static_cast<float>(n) / 32.0f, 0.0f, mMaxPowerPercentage);
}

// The turn starts from where the cue really points; the last yaw serves when there is no cue.
float PocketAgent::CueYaw() const {
    const V2Cue* cue = CueStick.Get();
    return cue ? cue->GetTransform()->Rotation().EulerAngles().y : mYaw;
}

Routine PocketAgent::BeginNormalTurnCoroutine() {
    // A match that is gone or over also ends the wait, so the routine cannot hang on balls that
    // never come to rest; the test after it tells the two cases apart.
    co_await Wait::Until([this] {
        const V2MatchView* gm = GameManager();
        return !gm || gm->IsOver() ||
               (gm->AreBallsResting() && CueBall && CueBall->BallScript() &&
                CueBall->BallScript()->State() == BallState::OnTable);
    });
    if (!GameManager() || GameManager()->IsOver()) co_return;
    co_await Wait::Seconds(GetTurnStartDelay());
    GenerateShot();
    mYaw = CueYaw();
    if (LastGeneratedShot.KickDirection) {
        co_await TurnCueCoroutine(mYaw, YawOf(*LastGeneratedShot.KickDirection));
        Shoot();
        co_return;
    }
    for (std::size_t i = 0; i < LastGeneratedShot.Targets.size(); ++i) {
        const AgentTargetData& target = LastGeneratedShot.Targets[i];
        // Waits lie between the passes, so both objects are checked again for each target.
        if (!target.Ball || !CueBall) continue;
        const Vector3 toBall = Flat(target.Ball->Position() - CueBall->GetTransform()->Position()).Normalized();
        // A coarse turn onto the ball's centre comes first; without a pocket that is already the
        // final aim.
        co_await TurnCueCoroutine(mYaw, YawOf(toBall));
        if (!target.Pocket) break;
        co_await Wait::Seconds(GetCueAimDelay());
        // The fine sweep from the ball's centre onto the pot, faster for near balls.
        const float reach =
            mMaxDistanceOnTable > 0.0f
                ? Mathf::Clamp(Vector3::Distance(target.Ball->Position(), CueBall->GetTransform()->Position()) /
                                   mMaxDistanceOnTable,
                               0.25f, 1.0f)
                : 1.0f;
        const float aimSpeed = AgentStats.CueAimSpeed / reach;
        const float goal = YawOf(AimDirection(target));
        const float start = mYaw;
        const float sweep = Mathf::DeltaAngle(start, goal);
        // Aim speed is in degrees per second. At the default 2.5, a 5 degree sweep takes 2 seconds
        // across the full table and 0.5 at a quarter of it or less. The cap makes larger sweeps
        // run faster instead of longer.
        const float seconds = aimSpeed > 0.0f ? std::min(std::abs(sweep) / aimSpeed, 2.0f) : 0.0f;
        for (float t = 0.0f; t < seconds; t += Time::DeltaTime()) {
            mYaw = start + sweep * (seconds > 0.0f ? t / seconds : 1.0f);
            PoseCue(mYaw, 0.0f);
            co_await Wait::NextFrame();
        }
        // The loop ends short of the goal, so the exact yaw is set here for the contact check and
        // the strike.
        mYaw = goal;
        // The aim line's first contact must be the target ball, else the next target is tried.
        std::array<RaycastHit, V2AimHelper::HitBufferSize> hits{};
        const AimContact contact =
            V2AimHelper::FirstContact(CueBall->GetTransform()->Position(), AgentStats.SphereCastRadius,
                                      DirectionOfYaw(mYaw), hits.data(), static_cast<int>(hits.size()));
        if (contact.Object && contact.Object->GetTransform() == target.Ball.Get()) break;
        // When the last target fails as well, the loop runs out and the shot is still played along
        // that last aim.
        ++mAimDirectionChangedCounter;
    }
    Shoot();
}

// Moves the cue by a fraction that runs from 0 to 1, so the time does not depend on the angle. At
// the default speed of 1.5 and factors of 0.5 to 1, that is about 0.7 to 1.3 seconds plus pauses.
Routine PocketAgent::TurnCueCoroutine(float fromYaw, float toYaw) {
    // Takes the short way round: from 350 to 10 degrees is a sweep of +20.
    const float sweep = Mathf::DeltaAngle(fromYaw, toYaw);
    // Three sections at slightly random speeds, with a chance of a short pause between them.
    const float change1 = 0.33f * (1.0f + Rng().Range(-0.25f, 0.25f)),
                change2 = 0.66f * (1.0f + Rng().Range(-0.25f, 0.25f));
    // The first change falls between about 0.25 and 0.41 and the second between about 0.5 and
    // 0.83, so the sections cannot swap order.
    const std::array<float, 3> factors{1.0f + Rng().Range(-0.5f, 0.0f), 1.0f + Rng().Range(-0.5f, 0.0f),
                                       1.0f + Rng().Range(-0.5f, 0.0f)};
    int lastSection = 0;
    for (float counter = 0.0f; counter < 1.0f;) {
        const int section = counter < change1 ? 0 : counter < change2 ? 1 : 2;
        if (section != lastSection) {
            lastSection = section;
            if (Rng().Range(0.0f, 1.0f) <= 0.5f) co_await Wait::Seconds(GetCueRotationWaitDuration());
        }
        const float factor = Rng().Range(0.0f, 1.0f) > 0.5f ? 1.0f : factors[static_cast<std::size_t>(section)];
        counter = std::min(1.0f, counter + Time::DeltaTime() * AgentStats.CueRotationSpeed * factor);
        mYaw = fromYaw + sweep * counter;
        PoseCue(mYaw, 0.0f);
        co_await Wait::NextFrame();
    }
    // Drops any full turn gathered on the way: going from 350 to 10 ends the loop at 370, and this
    // stores 10.
    mYaw = toYaw;
}

// Widens the pocket targets of an easy agent with each shot, up to the cap: 4 becomes 5.5, 7, 8.5,
// then 10. The change stays on the colliders and the current shot is already chosen, so it takes
// effect from the next GenerateShot.
void PocketAgent::UpdateShotDeviation() {
    if (AgentStats.Difficulty != AgentDifficultyType::Easy) return;
    for (const auto& k : mAIColliders) {
        auto* box = k ? k->GetGameObject()->GetComponent<BoxCollider>() : nullptr;
        if (!box) continue;
        const Vector3 size = box->Size();
        const float grown = Mathf::Clamp(size.x + COLLIDER_SIZE_INCREASE_PER_SHOT, 0.0f, MAX_COLLIDER_SIZE);
        box->SetSize({grown, size.y, grown});
    }
}

Routine PocketAgent::ShootCoroutine() {
    UpdateShotDeviation();
    co_await Wait::Seconds(GetShootDelay());
    mCurrentPowerPercentage = 0.0f;
    mFinalPowerPercentage = IsBreakShot() ? GetBreakShotPower() : GetNormalShotPower();
    // An escape off a cushion must still reach its ball.
    if (LastGeneratedShot.KickDirection)
        mFinalPowerPercentage = std::min(std::max(mFinalPowerPercentage, 0.5f), mMaxPowerPercentage);
    // A low hit point asks for draw. Otherwise it stays at the centre, where GenerateShot's reset
    // put it.
    if (Rng().Range(0.0f, 1.0f) <= AgentStats.SpinChance) mHitForcePosition = Vector3{0.0f, -0.75f, 0.0f};
    while (mCurrentPowerPercentage < mFinalPowerPercentage) {
        // The bar fills by 1 per second, so a power of 0.5 takes half a second; the minimum stops
        // it exactly on the final value.
        mCurrentPowerPercentage = std::min(mFinalPowerPercentage, mCurrentPowerPercentage + Time::DeltaTime());
        PoseCue(mYaw, mCurrentPowerPercentage);
        co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(GetHitCueBallDelay());
    // Fetched again after the waits, since the match may have ended meanwhile; the shot is then
    // dropped.
    V2MatchView* gm = GameManager();
    const V2Cue* cue = CueStick.Get();
    if (!gm || gm->IsOver() || !CueBall) co_return;
    // An easy agent's hand shakes more than a medium one's.
    const float shake = AgentStats.Difficulty == AgentDifficultyType::Easy ? 1.5f : 0.5f;
    const Vector3 d = DirectionOfYaw(mYaw + Rng().Range(-shake, shake));
    // The cue's curve maps bar power to strike strength; without keys the power is used as it is.
    const float curve =
        cue && cue->AnimCurve.Length() > 0 ? cue->AnimCurve.Evaluate(mFinalPowerPercentage) : mFinalPowerPercentage;
    gm->Commands().ApplyHitCueBall(QuendraNetwork::HitBallData({d.x, cue ? cue->VerticalDownForce : 0.0f, d.z},
                                                               mHitForcePosition, CueBall->ImpulseOf(curve)));
    mCurrentPowerPercentage = 0.0f;
}

void PocketAgent::BeginRepositionTurn() { StartCoroutine(BeginRepositionTurnCoroutine()); }

Routine PocketAgent::BeginRepositionTurnCoroutine() {
    co_await Wait::Seconds(0.5f * GetRandomActionDelay());
    // Starts in the middle of the sweep. The flag is what lets Update move the marker, so nothing
    // sweeps during the delay above.
    mRepositionCounter = 0.5f;
    mRepositionDirection = 1.0f;
    mRepositionAttemptCount = 0;
    mIsRepositioning = true;
    mIsRepositioningOnXAxis = Rng().Range(0.0f, 1.0f) < 0.5f;
}

void PocketAgent::Update() {
    if (mIsRepositioning) UpdateReposition();
}

// Refuses a spot while one of the match's balls is still moving, because that ball could roll into
// it.
bool PocketAgent::IsSpotFree(Vector3 marker, float radius) const {
    const V2MatchView* gm = GameManager();
    if (!gm) return false;
    // A body the engine keeps awake without moving (a ball wedged in a jaw) counts as resting.
    for (const auto& b : gm->Balls()) {
        const Rigidbody* body = b ? b->GetComponent<Rigidbody>() : nullptr;
        if (body && !V2ShotFlow::IsBodyStill(*body)) return false;
    }
    RaycastHit hit;
    // Sweeps a ball-sized sphere straight down from the marker against the ball layer alone, so
    // cloth and cushions do not count as obstacles.
    return !Physics::SphereCast(marker, radius, Vector3::Down(), hit, 5.0f, 1 << BALL_LAYER);
}

Routine PocketAgent::EndRepositionOn(Transform* marker) {
    // Cleared before the wait, so Update stops sweeping and the marker stays on the accepted spot.
    mIsRepositioning = false;
    const Ref<Transform> spot(marker);
    co_await Wait::Seconds(0.5f * GetRandomActionDelay());
    V2MatchView* gm = GameManager();
    if (!gm || !spot) co_return;
    // The position is read after the delay, and the turn sync is requested once the ball in hand
    // has been ended.
    gm->Commands().ApplyEndReposition(spot->Position());
    if (gm->States()) gm->States()->TurnSync.Request();
}

} // namespace Quendra
