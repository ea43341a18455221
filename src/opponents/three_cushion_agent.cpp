/*
 * Plans and plays a three-cushion shot. The scan follows a simulated cue ball round the circle of
 * directions for one preset of spin and power after another, keeps the paths that meet three
 * cushions before the second ball, and ends early at a path of cost 0. The kept paths are sorted
 * by cost, and the best are replayed on a scratch table, slightly turned, until one scores; if
 * none does, the cheapest stands. A decision must start with BeginScan. The ball and cushion
 * checks share the hit buffer and mLastTarget, so their call order matters.
 */
#include "opponents/three_cushion_agent.h"
#include "opponents/carom_trial_table.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include "match/v2_match_view.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "match/v2_match_view.h"
#include "match/v2_cue.h"
#include "records/realtime/hit_ball_data.h"
#include "frame/core/physics_curves.h"
#include "frame/log/logger.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"
#include "table/v2_carom_ball.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

namespace {

constexpr float kCastLength = 150.0f;
// Three cushions and two balls take one cast each, so a valid path uses exactly five.
constexpr int kRayCount = 5;
// Marks a ball that ran out of speed before its next contact. Both reflection methods can return
// it, so their caller tests for it before using the direction.
const Vector3 kDown{0.0f, -1.0f, 0.0f};

// Zero counts as positive, so a spin of 0 gets the sign +1 in the cushion bounce.
float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

// Adds the CPU time of its scope to a total.
class CpuClock {
public:
    explicit CpuClock(double& total) : mTotal(total), mStart(Now()) {}
    ~CpuClock() { mTotal += Now() - mStart; }
    // A copy would add its stretch of time to the same total a second time.
    CpuClock(const CpuClock&) = delete;
    CpuClock& operator=(const CpuClock&) = delete;

private:
    static double Now() {
        timespec t{};
        // Thread CPU time leaves out sleeping and the work of other threads.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    }
    double& mTotal;
    double mStart;
};

// The exact comparison works because kDown is handed back unchanged.
bool IsDown(Vector3 v) { return v.x == 0.0f && v.y == -1.0f && v.z == 0.0f; }

} // namespace

// Copies the ray and loss lists, since the agent clears its own before each direction. The cost
// comes last because it reads the index and spin set above.
ThreeCushionShotCandidate::ThreeCushionShotCandidate(Vector3 cueTarget, const std::array<int, 3>& borderCollisionAngles,
                                                     float ballCollisionAngle, const std::vector<Vector3>& rayOrigins,
                                                     const std::vector<Vector3>& rayDirections, int firstBallHitIndex,
                                                     const std::vector<float>& borderVelocityLossValues,
                                                     float ballCollisionVelocity, Vector2 spinVector, int power)
    : CueTarget(cueTarget),
      BorderCollisionAngles(borderCollisionAngles),
      BallCollisionAngle(ballCollisionAngle),
      RayOrigins(rayOrigins),
      RayDirections(rayDirections),
      BorderVelocityLossValues(borderVelocityLossValues),
      BallCollisionVelocity(ballCollisionVelocity),
      SpinVector(spinVector),
      Power(power),
      FirstBallHitIndex(firstBallHitIndex) {
    CalculateCost();
}

// The index is the number of cushions met before the first ball, 0 to 3. Three cushions first and
// no spin cost 0; a ball struck at once with spin 0.4 costs 3 + 4 = 7. A spin preset thus costs at
// least 4, more than the dearest path without spin, which costs 3.
void ThreeCushionShotCandidate::CalculateCost() {
    // Fewer cushions before the first ball and less spin make a surer point.
    Cost += static_cast<float>(3 - FirstBallHitIndex) + 10.0f * SpinVector.Magnitude();
}

void ThreeCushionAgent::Initialize(const KorvelAgentStats& stats, V2KorvelPlayer* player) {
    PocketlessAgent::Initialize(stats, player);
    PhysicsCurves* curves = GetGameObject()->GetComponent<PhysicsCurves>();
    // Without the curves the simulated cue ball runs straight on after a ball contact.
    if (!curves) Logger::LogWarning("ThreeCushionAgent: no PhysicsCurves on the match object");
    mCurves = Ref<PhysicsCurves>(curves);
}

// In cases 2 to 5 the simulated angular speed and the cue's side spin have opposite signs. The
// presets without spin come first, so a path of cost 0 can end the scan before a spin preset is
// tried. An unknown index gives all zeros.
ThreeCushionScanPreset ThreeCushionAgent::SetSpinAndPowerForScan(int index) {
    switch (index) {
    case 0: return {118.0f, 0.0f, {0.0f, 0.0f}, 18};
    case 1: return {143.5f, 0.0f, {0.0f, 0.0f}, 22};
    case 2: return {143.5f, 104.0f, {-0.4f, 0.0f}, 22};
    case 3: return {143.5f, -104.0f, {0.4f, 0.0f}, 22};
    case 4: return {118.0f, -86.0f, {0.4f, 0.0f}, 18};
    case 5: return {118.0f, 86.0f, {-0.4f, 0.0f}, 18};
    default: return {};
    }
}

// The path search finds the balls by tag and does not read these two fields.
void ThreeCushionAgent::AssignDummyBalls() {
    PrimaryTargetBall = WhiteBall;
    SecondaryTargetBall = RedBall;
}

// The noise moves are built around CueTarget, so the decision must finish first. They are
// generated even when ApplyNoise is false, and then not played here.
Routine ThreeCushionAgent::ProcessTable() {
    AssignDummyBalls();
    co_await CategorizePosition();
    AgentNoiseMoves = mBehaviour->GenerateThreeCushionNoiseMovement(CueTarget);
    if (ApplyNoise) co_await ApplyNoiseMovement();
    StartCoroutine(Action());
}

// Drops the previous decision's results. The cached first casts belong to the old cue ball
// position, so they must go too; the list gets one empty entry per direction of the current
// Search.
void ThreeCushionAgent::BeginScan() {
    RayOrigins.clear();
    RayDirections.clear();
    ShotCandidates.clear();
    BorderVelocityLossValuesContainer.clear();
    PossibleShotCount = 0;
    IllegalRaycastCount = 0;
    mBorderAngles = {};
    mFirstCasts.assign(static_cast<std::size_t>(Directions()), FirstCastCache{});
    DecisionCpuSeconds = 0.0;
    PathCount = 0;
}

void ThreeCushionAgent::ChooseCandidate() {
    // The stable sort keeps scan order among equal costs, so the earlier preset, then the earlier
    // direction, wins.
    std::stable_sort(
        ShotCandidates.begin(), ShotCandidates.end(),
        [](const ThreeCushionShotCandidate& a, const ThreeCushionShotCandidate& b) { return a.Cost < b.Cost; });
    TrialCount = 0;
    TrialScored = false;
    // This stores indexes into ShotCandidates, so the list must keep its sorted order until the
    // trials are done.
    PlanTrials();
    if (!ShotCandidates.empty()) {
        CueTarget = ShotCandidates.front().CueTarget;
        Spin = ShotCandidates.front().SpinVector;
        PowerBarCount = static_cast<float>(ShotCandidates.front().Power);
    } else {
        // With no candidate the plan falls back to a fixed point without spin, and the trial loops
        // have nothing to run.
        CueTarget = Vector3{1.0f, 0.0f, 0.0f};
        Spin = Vector2{};
    }
}

Routine ThreeCushionAgent::CategorizePosition() {
    BeginScan();
    co_await ThreeCushionScan();
    ChooseCandidate();
    // The simple model's paths are tried on the real table, a few a frame, until one scores.
    for (int k = 0; k < TrialTotal(); ++k) {
        bool scored = false;
        {
            // The clock's scope closes before the wait below; otherwise the thread's other work
            // between frames would be counted.
            const CpuClock clock(DecisionCpuSeconds);
            scored = TryTrial(k);
        }
        if (scored) break;
        // Trials 0 to 3 share a frame, 4 to 7 the next, and so on.
        if (k % 4 == 3) co_await Wait::NextFrame();
    }
    EndDecision();
}

void ThreeCushionAgent::EndDecision() {
    ++DecisionCount;
    DecisionCpuTotal += DecisionCpuSeconds;
}

// Runs the stages of CategorizePosition in one go. ScanDirections returns after each candidate, so
// the inner loop calls it again from the returned direction until the circle is done. The clock
// here also covers ChooseCandidate, which CategorizePosition leaves untimed.
void ThreeCushionAgent::CategorizePositionNow(bool stopAtZeroCost) {
    BeginScan();
    {
        const CpuClock clock(DecisionCpuSeconds);
        bool zeroCost = false, stop = false;
        for (int preset = 0; preset < PresetCount && !stop; ++preset)
            for (int next = 0; next < Directions() && !stop;) {
                next = ScanDirections(preset, next, Directions(), zeroCost);
                stop = zeroCost && stopAtZeroCost;
            }
        ChooseCandidate();
        // TryTrial does the work in the condition, and its first true ends the loop.
        for (int k = 0; k < TrialTotal() && !TryTrial(k); ++k) {}
    }
    EndDecision();
}

// Picks candidates in cost order, so a cheaper path is never displaced by a dearer neighbour. The
// Classic search skips none.
void ThreeCushionAgent::PlanTrials() {
    mTrialCandidates.clear();
    const Vector3 o = PositionOf(AgentCueBall);
    const auto direction = [&](const ThreeCushionShotCandidate& c) {
        return Vector3{c.CueTarget.x - o.x, 0.0f, c.CueTarget.z - o.z}.Normalized();
    };
    for (std::size_t i = 0; i < ShotCandidates.size() && mTrialCandidates.size() < MaxTrialCandidates; ++i) {
        const ThreeCushionShotCandidate& c = ShotCandidates[i];
        // The wide search finds a point in runs of neighbouring directions: the turns tried around one
        // candidate cover its neighbours within a degree, so those give their trials to other paths.
        const bool covered = Search == ThreeCushionSearch::Wide &&
                             std::any_of(mTrialCandidates.begin(), mTrialCandidates.end(), [&](std::size_t tried) {
                                 const ThreeCushionShotCandidate& t = ShotCandidates[tried];
                                 // Power and spin must match because the trials vary just the
                                 // direction. At 0.0625 degrees a step, one picked path covers
                                 // about 16 steps to either side.
                                 return t.Power == c.Power && t.SpinVector == c.SpinVector &&
                                        Vector3::Angle(direction(t), direction(c)) <= TrialOffsets[3];
                             });
        if (!covered) mTrialCandidates.push_back(i);
    }
}

// Twelve candidates with five turns each give at most 60 trials.
int ThreeCushionAgent::TrialTotal() const {
    constexpr int perCandidate = static_cast<int>(std::size(TrialOffsets));
    return static_cast<int>(mTrialCandidates.size()) * perCandidate;
}

// One candidate's turns are all tried before the next candidate: k = 7 is candidate 7 / 5 = 1 with
// turn 7 % 5 = 2, which is -0.5 degrees. The plan changes only when the trial scores.
bool ThreeCushionAgent::TryTrial(int k) {
    constexpr int perCandidate = static_cast<int>(std::size(TrialOffsets));
    const ThreeCushionShotCandidate& c = ShotCandidates[mTrialCandidates[static_cast<std::size_t>(k / perCandidate)]];
    const Vector3 o = PositionOf(AgentCueBall);
    const Vector3 d = Vector3::RotateYDegree(Vector3{c.CueTarget.x - o.x, 0.0f, c.CueTarget.z - o.z}.Normalized(),
                                             TrialOffsets[k % perCandidate]);
    ThreeCushionScanPreset preset;
    // ScoresOnCopy reads just spin and power, so the preset's simulated starting speeds can stay
    // 0.
    preset.SpinVector = c.SpinVector;
    preset.Power = c.Power;
    ++TrialCount;
    if (!ScoresOnCopy(d, preset)) return false;
    TrialScored = true;
    CueTarget = o + d;
    Spin = c.SpinVector;
    PowerBarCount = static_cast<float>(c.Power);
    return true;
}

bool ThreeCushionAgent::ScoresOnCopy(Vector3 direction, const ThreeCushionScanPreset& preset) const {
    const V2CueBall* cueBall = AgentCueBall ? AgentCueBall->GetComponent<V2CueBall>() : nullptr;
    if (!cueBall || !AgentCueBall->BallScript()) return false;
    std::vector<const GameObject*> others;
    for (const Ref<V2CaromBall>& ball : {RedBall, YellowBall, WhiteBall})
        if (ball && ball.Get() != AgentCueBall.Get()) others.push_back(ball->GetGameObject());
    // The trial table takes exactly two other balls; with one unset, the trial counts as a miss.
    if (others.size() != 2) return false;
    const V2Cue* stick = CueStick.Get();
    const QuendraNetwork::HitBallData shot({direction.x, stick ? stick->VerticalDownForce : 0.0f, direction.z},
                                           {preset.SpinVector.x, preset.SpinVector.y, 0.0f},
                                           GetPowerFor(static_cast<float>(preset.Power)));
    const CaromTrialTable::Outcome outcome = CaromTrialTable::Play(*cueBall, {others[0], others[1]}, shot);
    return outcome.ReachedSecond && outcome.Cushions >= 3;
}

Routine ThreeCushionAgent::ThreeCushionScan() {
    // Sixty quarter-degree steps a frame (the Wide search's finer steps cover the same arc a frame), and a
    // short rest after each candidate (shorter by as much as the candidates are denser).
    const int count = Directions(), perFrame = DirectionsPerFrame * count / DirectionCount;
    // In the Wide search, 5760 directions give batches of 240, or 15 degrees, and a rest of 0.025
    // seconds.
    const float rest = 0.1f * static_cast<float>(DirectionCount) / static_cast<float>(count);
    for (int preset = 0; preset < PresetCount; ++preset) {
        for (int next = 0; next < count;) {
            // Batches end at fixed multiples of perFrame even after a candidate cuts one short:
            // with 240 a batch, a candidate at direction 100 gives next = 101 and end = 240.
            const int end = std::min(count, (next / perFrame + 1) * perFrame);
            const std::size_t before = ShotCandidates.size();
            bool zeroCost = false;
            {
                const CpuClock clock(DecisionCpuSeconds);
                next = ScanDirections(preset, next, end, zeroCost);
            }
            // No path can cost less than 0, so the remaining directions and presets are skipped.
            if (zeroCost) co_return;
            if (ShotCandidates.size() > before) co_await Wait::Seconds(rest);
            else co_await Wait::NextFrame();
        }
        co_await Wait::NextFrame();
    }
}

// Callers must go on from the returned direction. A candidate at the last direction also returns
// `to`, so the return value alone does not tell whether one was found; the length of
// ShotCandidates does.
int ThreeCushionAgent::ScanDirections(int preset, int from, int to, bool& zeroCost) {
    const ThreeCushionScanPreset p = SetSpinAndPowerForScan(preset);
    const Vector3 o = PositionOf(AgentCueBall);
    zeroCost = false;
    // Nothing moves during one batch of directions: the scene is brought up to date once, not per cast.
    mWorld = nullptr;
    if (PhysicsScene* scene = PhysicsScene::Current()) {
        scene->Sync();
        mWorld = &scene->World();
    }
    // The Wide search casts against a copy of the still table; a table with shapes the copy cannot hold is
    // cast through the world.
    mUseSnapshot = false;
    if (mWorld && Search == ThreeCushionSearch::Wide) {
        mSnapshot = mWorld->SnapshotForSphereCasts(BallLayerMask | TargetLayerMask, true);
        mUseSnapshot = mSnapshot.Complete();
        // Target numbers in the hits refer to this snapshot, so the objects are read again with
        // it.
        if (mUseSnapshot) ReadTargetObjects();
    }
    const float step = 360.0f / static_cast<float>(Directions());
    for (int i = from; i < to; ++i) {
        // Directions turn from +x towards +z: in the Wide search i = 1440 is 90 degrees, so d is
        // (0, 0, 1) up to rounding.
        const float a = static_cast<float>(i) * step * Mathf::Deg2Rad;
        const Vector3 d{std::cos(a), 0.0f, std::sin(a)};
        RayOrigins.clear();
        RayDirections.clear();
        BorderVelocityLossValuesContainer.clear();
        float ballCollisionAngle = 0.0f;
        int firstBallHitIndex = 0;
        // The index is set just for this call, so a path followed from elsewhere makes its own
        // first cast instead of taking a cached one.
        mFirstCastIndex = i;
        ++PathCount;
        // mBorderAngles is not cleared between paths; a valid path has met three cushions and so
        // has overwritten all three entries.
        const bool valid = CheckReflectionsThreeCushion(kRayCount, o, d, mBorderAngles, ballCollisionAngle,
                                                        firstBallHitIndex, p.StartingAngularY, p.StartingVelocity);
        mFirstCastIndex = -1;
        if (!valid) continue;
        ++PossibleShotCount;
        ShotCandidates.emplace_back(o + d, mBorderAngles, ballCollisionAngle, RayOrigins, RayDirections,
                                    firstBallHitIndex, BorderVelocityLossValuesContainer, BallCollisionVelocityTemp,
                                    p.SpinVector, p.Power);
        // The exact comparison holds: 3 - 3 and ten times a zero spin add up to exactly 0.
        zeroCost = ShotCandidates.back().Cost == 0.0f;
        return i + 1;
    }
    return to;
}

// Fills mHits, and with the snapshot also mHitTargets. Without a world it reports no hits, and the
// path is then rejected for want of a cushion. World hits beyond the buffer's six entries are
// dropped.
int ThreeCushionAgent::CastInto(Vector3 origin, float radius, Vector3 direction) {
    mHits.fill(RaycastHit{});
    if (!mWorld) return 0;
    if (mUseSnapshot)
        return mSnapshot.CastAll(origin, radius, direction, kCastLength, mHits.data(), mHitTargets.data(),
                                 static_cast<int>(mHits.size()));
    mCastResults = mWorld->SphereCastAll(origin, radius, direction, kCastLength, BallLayerMask | TargetLayerMask, true);
    const int n = std::min(static_cast<int>(mCastResults.size()), static_cast<int>(mHits.size()));
    std::copy_n(mCastResults.begin(), n, mHits.begin());
    return n;
}

// The cache relies on the balls lying still for the whole scan, and its target numbers on each new
// snapshot listing the targets in the same order.
int ThreeCushionAgent::FirstCast(Vector3 origin, float radius, Vector3 direction) {
    // Every preset starts each direction with the same cast from the resting ball: it is made once a scan.
    if (mFirstCastIndex < 0 || mFirstCastIndex >= static_cast<int>(mFirstCasts.size()))
        return CastInto(origin, radius, direction);
    FirstCastCache& cached = mFirstCasts[static_cast<std::size_t>(mFirstCastIndex)];
    // A count of -1 means not cast yet; 0 is a real result without hits.
    if (cached.Count < 0) {
        cached.Count = CastInto(origin, radius, direction);
        // World hits are stored before GetFirstNewBallHitByRay sorts them, so each use sorts its
        // copy again.
        cached.Hits = mHits;
        cached.Targets = mHitTargets;
    } else {
        mHits = cached.Hits;
        mHitTargets = cached.Targets;
    }
    return cached.Count;
}

// One lookup per target here spares the path checks their collider and transform lookups. A target
// whose object is not found keeps null and false fields, and so passes as neither ball nor
// cushion.
void ThreeCushionAgent::ReadTargetObjects() {
    mTargetObjects.assign(mSnapshot.Targets().size(), TargetObject{});
    const PhysicsScene* scene = PhysicsScene::Current();
    for (std::size_t i = 0; i < mTargetObjects.size(); ++i) {
        const Collider* c = scene ? scene->ColliderOf(mSnapshot.Targets()[i].Collider) : nullptr;
        const GameObject* object = c ? c->GetGameObject() : nullptr;
        if (!object) continue;
        const Transform* t = object->GetTransform();
        mTargetObjects[i] = {object,
                             object->CompareTag(BALL_TAG),
                             object->Layer() == TableTags::TargetLayer,
                             t->Position(),
                             t->Forward(),
                             t->Right()};
    }
}

const ThreeCushionAgent::TargetObject* ThreeCushionAgent::TargetOfHit(int i) const {
    return mUseSnapshot ? &mTargetObjects[static_cast<std::size_t>(mHitTargets[static_cast<std::size_t>(i)])] : nullptr;
}

// Takes the nearest eligible ball, even when a cushion hit lies nearer in the buffer. It also
// leaves the buffer in distance order for GetBorderHitFromRaycast and records the target for the
// reflection that follows.
GameObject* ThreeCushionAgent::GetFirstNewBallHitByRay(int count, const GameObject* previouslyHitBall,
                                                       RaycastHit& ballHit) {
    // The snapshot's hits come sorted already.
    if (!mUseSnapshot)
        std::stable_sort(mHits.begin(), mHits.begin() + count,
                         [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    const GameObject* own = AgentCueBall ? AgentCueBall->GetGameObject() : nullptr;
    for (int i = 0; i < count; ++i) {
        const TargetObject* target = TargetOfHit(i);
        const Collider* c = target ? nullptr : Physics::ColliderOf(mHits[static_cast<std::size_t>(i)]);
        const GameObject* object = target ? target->Object : (c ? c->GetGameObject() : nullptr);
        const bool ball = object && (target ? target->Ball : object->CompareTag(BALL_TAG));
        // After a contact the next cast starts touching the struck ball, which could otherwise be
        // found again.
        if (!ball || object == own || object == previouslyHitBall) continue;
        ballHit = mHits[static_cast<std::size_t>(i)];
        mLastTarget = target;
        return const_cast<GameObject*>(object);
    }
    return nullptr;
}

// Takes the first cushion in the buffer, which is the nearest only because the ball check has
// sorted the hits. A hit whose point is exactly zero is passed over.
bool ThreeCushionAgent::GetBorderHitFromRaycast(int count, RaycastHit& borderHit) {
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = mHits[static_cast<std::size_t>(i)];
        const TargetObject* target = TargetOfHit(i);
        const Collider* c = target ? nullptr : Physics::ColliderOf(hit);
        const bool border = target ? target->Border : c && c->GetGameObject()->Layer() == TableTags::TargetLayer;
        if (!border || hit.Point == Vector3{}) continue;
        borderHit = hit;
        mLastTarget = target;
        return true;
    }
    return false;
}

// Speed and side spin are carried from leg to leg by reference. In a valid path, casts 0 to 3 meet
// the first ball and three cushions in some order, and cast 4 meets the second ball. Cushion,
// ball, cushion, cushion, ball gives firstBallHitIndex = 1.
bool ThreeCushionAgent::CheckReflectionsThreeCushion(int rayCount, Vector3 initialRayOrigin,
                                                     Vector3 initialRayDirection,
                                                     std::array<int, 3>& borderCollisionAngles,
                                                     float& ballCollisionAngle, int& firstBallHitIndex,
                                                     float startingAngularY, float startingVelocity) {
    ballCollisionAngle = 0.0f;
    firstBallHitIndex = 0;
    float v = startingVelocity, w = startingAngularY;
    bool ballHitBefore = false;
    const GameObject* previous = nullptr;
    int k = 0;
    Vector3 p = initialRayOrigin, d = initialRayDirection;
    const float r = CueBallRadius;
    for (int j = 0; j < rayCount; ++j) {
        RayOrigins.push_back(p);
        RayDirections.push_back(d);
        const int count = j == 0 ? FirstCast(p, r, d) : CastInto(p, r, d);
        RaycastHit hit;
        if (const GameObject* ball = GetFirstNewBallHitByRay(count, previous, hit)) {
            // The first ball is excluded through previous, so this is the other one. At j = 4
            // three cushions lie behind the path; at j = 3 just two, which is no point.
            if (ballHitBefore) return j > 3;
            firstBallHitIndex = j;
            const float c = Vector3::Angle(-d, hit.Normal);
            ballCollisionAngle = c;
            // The angle lies between the reversed path and the contact normal, so 0 would be a
            // full hit; only 35 to 50 degrees are followed.
            if (c > 50.0f || c < 35.0f) return false;
            const Vector3 next = GetRayDirectionReflectedFromBall(p, d, hit, c, v, j == 0);
            if (IsDown(next)) return false;
            // This is the cue ball's centre at contact, one radius off the struck ball, where the
            // next cast begins.
            p = hit.Point + hit.Normal * r;
            d = next;
            previous = ball;
            ballHitBefore = true;
            continue;
        }
        // A fourth cushion ends the path, which also keeps k within the array's three entries.
        if (k > 2) return false;
        if (!GetBorderHitFromRaycast(count, hit) || hit.Distance == 0.0f) {
            ++IllegalRaycastCount;
            return false;
        }
        const Vector3 next = GetRayDirectionReflectedFromBorder(d, hit, p, v, w, j == 0);
        if (IsDown(next)) return false;
        // The cushion's forward axis serves as its normal here and in the bounce, so it must point
        // into the table.
        const Vector3 f =
            mLastTarget ? mLastTarget->Forward : Physics::ColliderOf(hit)->GetGameObject()->GetTransform()->Forward();
        p = hit.Point + f * r;
        borderCollisionAngles[static_cast<std::size_t>(k)] = static_cast<int>(Vector3::Angle(next, f));
        ++k;
        d = next;
    }
    return false;
}

// Lowers v and returns the new direction; the side spin is left alone. From 118 over a first run
// of 50, v becomes 118 - 50 * 0.63 = 86.5, so delta lies 56.5 / 90 = 0.63 of the way from the
// low-speed curve to the high-speed one.
Vector3 ThreeCushionAgent::GetRayDirectionReflectedFromBall(Vector3 p, Vector3 d, const RaycastHit& hit, float c,
                                                            float& v, bool isInitialRay) {
    v -= Vector3::Distance(hit.Point, p) *
         (isInitialRay ? VelocityLossPerDistanceFirstShot : VelocityLossPerDistanceRegular);
    if (v < 0.0f) return kDown;
    BallCollisionVelocityTemp = v;
    const PhysicsCurves* curves = mCurves.Get();
    const float delta = curves ? Mathf::Lerp(curves->BallDirectionAfterLowVelocityCollision.Evaluate(c),
                                             curves->BallDirectionAfterHighVelocityCollision.Evaluate(c),
                                             Mathf::InverseLerp(30.0f, 120.0f, v))
                               : 0.0f;
    const Collider* collider = mLastTarget ? nullptr : Physics::ColliderOf(hit);
    const Vector3 ball = mLastTarget ? mLastTarget->Position
                                     : (collider ? collider->GetGameObject()->GetTransform()->Position() : hit.Point);
    // The sign tells on which side of the path the ball was struck, so mirrored contacts turn the
    // path by the same angle in opposite senses.
    const float e = Vector3::Cross(ball - p, hit.Normal).y;
    const Vector3 next = e < 0.0f ? Vector3::RotateYDegree(d, -delta) : Vector3::RotateYDegree(d, delta);
    // Fuller contacts cost more speed: at 35 degrees 0.6125 of v remains, at 50 degrees 0.8.
    v *= Mathf::Lerp(0.55f, 0.8f, Mathf::InverseLerp(30.0f, 50.0f, c));
    return next;
}

// Builds the bounce from the mirrored direction, a correction for a ball without spin, and a turn
// from the side spin, then updates v and w for the next leg. Without a ball script the mirrored
// direction stands and the bounce leaves the spin alone, but speed is still lost.
Vector3 ThreeCushionAgent::GetRayDirectionReflectedFromBorder(Vector3 d, const RaycastHit& hit, Vector3 p, float& v,
                                                              float& w, bool isInitialRay) {
    const Transform* cushion = mLastTarget ? nullptr : Physics::ColliderOf(hit)->GetGameObject()->GetTransform();
    const Vector3 f = mLastTarget ? mLastTarget->Forward : cushion->Forward();
    const Vector3 q = mLastTarget ? mLastTarget->Right : cushion->Right();
    const V2Ball* body = AgentCueBall ? AgentCueBall->BallScript() : nullptr;
    const float b = Vector3::Angle(-d, f);
    const Vector3 reflected = Vector3::Reflect(d, f);
    // Sigma is the turning sense from the incoming side to the outgoing one, so one set of curves
    // serves approaches from both sides.
    const float sigma = Sign(Vector3::SignedAngle(-d, reflected, Vector3::Up()));
    const Vector3 d1 = Vector3::RotateYDegree(reflected, sigma * (body ? body->NoSpinBounceAngles.Evaluate(b) : 0.0f));
    const float length = Vector3::Distance(hit.Point, p);
    const float u = v;
    v = u - length * (isInitialRay ? VelocityLossPerDistanceFirstShot : VelocityLossPerDistanceRegular);
    if (v < 0.0f) return kDown;
    // Travel time comes from the mean of the speeds at both ends, and spin fades with it, reaching
    // 0 at t of about 2.86. A first run of 40 from 118 ends at 92.8, so t = 80 / 210.8 = 0.38, and
    // a spin of 86 drops to about 74.6.
    const float t = u + v > 0.0f ? 2.0f * length / (u + v) : 0.0f;
    w = 0.35f * t >= 1.0f ? 0.0f : w * (1.0f - 0.35f * t);
    // Zero spin can count as straight, but kappa is then 0 and the extra turn vanishes.
    const bool straight = Sign(w) == sigma;
    const float ratio = body ? body->VelocitySpinRatio.Evaluate(v) : 0.0f;
    // The share, 0 to 1, of the curve's full spin turn. The guards prevent a division by a zero
    // ratio or speed.
    const float kappa = ratio > 0.0f && v > 0.0f ? Mathf::Clamp01(std::abs(w / v) / ratio) : 0.0f;
    const float g =
        body ? (straight ? body->StraightSpinBounceAngles : body->CounterSpinBounceAngles).Evaluate(b) : 0.0f;
    const Vector3 d2 = Vector3::RotateYDegree(d1, sigma * kappa * g);
    // Here m is the share of speed kept, so a larger value means a smaller loss. Flatter
    // approaches keep more: b = 55 gives 0.55 + 0.5 * 0.4 = 0.75.
    float m = BorderCollisionVelocityLossMultiplierBase;
    if (straight && std::abs(w) > 50.0f && b > 20.0f && b < 55.0f) m += 0.05f;
    m += Mathf::Lerp(0.0f, 0.4f, Mathf::InverseLerp(20.0f, 90.0f, b));
    BorderVelocityLossValuesContainer.push_back(m);
    // The speed along the cushion needs v as it was before the loss factor is applied below.
    const float along = Vector3::Project(-(d.Normalized()) * v, q).Magnitude();
    const float s = isInitialRay ? 0.87f : 1.2f;
    // The loss-ratio curves take b as a fraction of 90 degrees; the other curves here take
    // degrees.
    const float lambda =
        body ? (straight ? body->StraightSpinLossRatio : body->CounterSpinLossRatio).Evaluate(b / 90.0f) : 0.0f;
    const float spinLose = body ? body->spinLoseMultiplier : 1.0f;
    const float change = body ? body->SpinChangeByAngle.Evaluate(b) : 0.0f;
    // The bounce adds spin in the sense of sigma, in proportion to the speed along the cushion,
    // and removes a share of the spin brought in.
    w = sigma * along * s * change + w - w * spinLose * lambda;
    v *= m;
    return d2;
}

// The turn and the simulated input are awaited one after the other, so both are done before Shoot
// is called.
Routine ThreeCushionAgent::Action() {
    const float yaw = GetCueRotationForTarget(CueTarget, MissOnPurpose, 4.0f);
    co_await RotateCueToTarget(yaw, 1.5f);
    co_await SimulateInput();
    Shoot();
}

} // namespace Quendra
