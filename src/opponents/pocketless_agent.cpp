/*
 * Carries the turn that computer opponents of the pocketless games share. BeginNormalTurnCoroutine
 * waits for the balls to rest, finds the cue ball and calls GenerateShot, which clears the old
 * plan and starts ProcessTable. ProcessTable and Action only log an error here, so a game type has
 * to override both. The plan lives in members: the rotation routines change mYaw, Pose shows yaw
 * and spin on the cue, and ShootCoroutine turns the same yaw, spin and power into the hit. The
 * plan must therefore be complete before ShootCoroutine reads it. Score and timer events come in
 * through handlers added by Initialize.
 */
#include "opponents/pocketless_agent.h"

#include <cmath>
#include <stdexcept>
#include "frame/log/logger.h"
#include "match/v2_carom_rules.h"
#include "match/v2_cue.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_mouse_orbiter.h"
#include "match/v2_player_manager.h"
#include "match/v2_turn_timer.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/turn_indicator.h"
#include "platform/core/mathf.h"
#include "platform/core/random.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_carom_ball.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraNetwork::CaromBallType;

namespace {

// Yaw in degrees, measured from +z towards +x: (0,0,1) gives 0 and (1,0,0) gives 90. The height of
// the vector plays no part.
float YawOf(Vector3 direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

// The inverse of YawOf, with length one and no height: 90 degrees gives (1,0,0) up to rounding.
Vector3 DirectionOfYaw(float yaw) {
    const float r = yaw * Mathf::Deg2Rad;
    return Vector3{std::sin(r), 0.0f, std::cos(r)};
}

Vector3 Flat(Vector3 v) { return Vector3{v.x, 0.0f, v.z}; }

} // namespace

void PocketlessAgent::Initialize(const KorvelAgentStats& stats, V2KorvelPlayer* player) {
    mBehaviour = std::make_unique<PocketlessAgentBehaviour>(Random::Shared());
    KorvelAgent::Initialize(stats, player);
    V2MatchView* gm = GameManager();
    if (gm)
        for (const auto& b : gm->Balls()) {
            V2CaromBall* ball = b ? b->GetComponent<V2CaromBall>() : nullptr;
            if (!ball) continue;
            // The first ball of a colour wins: a reference already set is kept, so a later ball of
            // the same colour changes nothing.
            if (ball->BallType == CaromBallType::Red && !RedBall) RedBall = Ref<V2CaromBall>(ball);
            if (ball->BallType == CaromBallType::Yellow && !YellowBall) YellowBall = Ref<V2CaromBall>(ball);
            if (ball->BallType == CaromBallType::White && !WhiteBall) WhiteBall = Ref<V2CaromBall>(ball);
        }
    const V2MouseOrbiter* rig = CueStick ? CueStick->CueOrbiter() : nullptr;
    Distance = Vector3{0.0f, 0.0f, -(rig ? rig->Distance : 0.0f)};
    const Ref<PocketlessAgent> self(this);
    if (gm && gm->Interface().Get() && gm->Interface().Get()->RightPlayerTurnIndicator)
        if (V2TurnTimer* timer = gm->Interface().Get()->RightPlayerTurnIndicator->TurnTimer.Get())
            timer->OnTimerAboutToExpire.Add(self.Get(), [self] {
                if (PocketlessAgent* agent = self.Get()) agent->TimerAboutToExpire();
            });
    ApplyNoise = gm && gm->Web() && gm->Web()->IsAIOpponentFromDatabase;
    // A starting value only: ResolveCueBall replaces it with the cue's own ball when a turn
    // begins.
    AgentCueBall = gm && gm->Is(V2MatchKind::Tutorial) ? WhiteBall : YellowBall;
    TheBackupAgentShot = BackupAgentShot{};
    Candidate = SimpleTriangleShotCandidate{};
    AgentNoiseMoves.clear();
    if (WhiteBall)
        if (const V2CueBall* white = WhiteBall->GetComponent<V2CueBall>()) CueBallRadius = white->GetRadius();
    // Without a usable white ball the radius comes from the stats, since the sphere cast and the
    // aim offset both depend on it.
    if (CueBallRadius <= 0.0f) CueBallRadius = AgentStats.SphereCastRadius;
    // Stays null under other rules. The score handlers are then not added, and ScoreStreak keeps
    // its zero.
    mCaromRules = gm ? dynamic_cast<V2CaromRules*>(gm->Rules()) : nullptr;
    if (gm && !mCaromRules) Logger::LogError("PocketlessAgent: the match's rules are not the carom rules");
    if (mCaromRules) {
        mCaromRules->OnScoreUpdated.Add(self.Get(), [self] {
            if (PocketlessAgent* agent = self.Get()) agent->PointMade();
        });
        mCaromRules->OnTurnPassed.Add(self.Get(), [self] {
            if (PocketlessAgent* agent = self.Get()) agent->PointMissed();
        });
    }
    ScoreStreak = 0;
    InitParameters();
}

// Runs last in Initialize, so tuning values set before that call are overwritten. Powers are in
// 32nds of the bar: 20 means 20/32 = 0.625 of it.
void PocketlessAgent::InitParameters() {
    SimpleTriangleMinAngle = 115;
    SimpleTriangleMaxAngle = 165;
    SimpleTrianglePowerDistanceParameterUpperLimit = 25;
    SimpleTrianglePowerDistanceParameterLowerLimit = 6;
    SimpleTrianglePowerUpperLimit = 20;
    SimpleTrianglePowerLowerLimit = 14;
    RailReflectPowerDistanceParameterUpperLimit = 30;
    RailReflectPowerDistanceParameterLowerLimit = 6;
    RailReflectPowerUpperLimit = 22;
    RailReflectPowerLowerLimit = 16;
    RailReflectScanSweepAngle = 60;
    RailReflectScanIgnoreAngle = 20;
    SpinShotPowerDistanceParameterUpperLimit = 80;
    SpinShotPowerDistanceParameterLowerLimit = 20;
    SpinShotPowerUpperLimit = 22;
    SpinShotPowerLowerLimit = 17;
    SpinShotSpinRawVectorMultiplierY = 1.2f;
    SnakeShotSpinAngleDiffParameterUpperLimit = 25;
    SnakeShotSpinAngleDiffParameterLowerLimit = 0;
    SnakeShotSpinXUpperLimit = 0.6f;
    SnakeShotSpinXLowerLimit = 0.1f;
    SnakeShotPowerDistanceParameterUpperLimit = 60;
    SnakeShotPowerDistanceParameterLowerLimit = 20;
    SnakeShotPowerUpperLimit = 22;
    SnakeShotPowerLowerLimit = 16;
    SpinShotChanceToSnakeShotChanceRatio = 2;
    ScanRaysPerFrame = 10;
}

void PocketlessAgent::ResetAgentParameters() {
    KorvelAgent::ResetAgentParameters();
    Spin = Vector2{};
    // The largest float marks "nothing found yet", and a real angle difference is smaller. The
    // other fields of both records keep their old values, so test AngleDifference before using
    // them.
    TheBackupAgentShot.AngleDifference = std::numeric_limits<float>::max();
    Candidate.AngleDifference = std::numeric_limits<float>::max();
    AgentNoiseMoves.clear();
}

// Throws whatever list is passed, as GetTargets does, so code holding a KorvelAgent must not ask
// this kind of agent for balls or targets.
std::vector<GameObject*> PocketlessAgent::GetHittableBalls(const std::vector<GameObject*>&) {
    throw std::logic_error("PocketlessAgent.GetHittableBalls is not implemented");
}

std::vector<AgentTargetData> PocketlessAgent::GetTargets(const std::vector<GameObject*>&) {
    throw std::logic_error("PocketlessAgent.GetTargets is not implemented");
}

bool PocketlessAgent::AgentsTurn() const {
    const V2MatchView* gm = GameManager();
    const V2PlayerManager* players = gm ? gm->Players() : nullptr;
    // Without a player manager the turn is nobody's, so the score and timer handlers do nothing.
    if (!players) return false;
    // A computer playing this client's seat (soak runs) owns the turn of its own player.
    if (Player) return players->CurrentPlayer().get() == Player;
    // With no player of its own, the agent owns each turn that is not the local person's.
    return !players->IsItMyTurn();
}

void PocketlessAgent::PointMade() {
    // Points in the opponent's turn do not count. The second point without a miss brings the
    // streak to 2, which makes the next GenerateShot miss on purpose.
    if (AgentsTurn()) ++ScoreStreak;
}

void PocketlessAgent::PointMissed() {
    if (AgentsTurn()) ScoreStreak = 0;
}

void PocketlessAgent::TimerAboutToExpire() {
    if (!AgentsTurn()) return;
    // Stopping comes first: a search or cue movement still running would go on changing the plan
    // while Action plays it.
    StopAllCoroutines();
    StartCoroutine(Action());
}

Vector3 PocketlessAgent::PositionOf(const Ref<V2CaromBall>& ball) const {
    // An unset reference gives the origin, not a null access.
    return ball ? ball->GetTransform()->Position() : Vector3{};
}

// Asks the players first, but only on the agent's turn, and rejects an answer that is the agent's
// own ball. Otherwise it picks by colour: with the agent on yellow it returns white. Null means
// that no other cue ball is known.
V2CaromBall* PocketlessAgent::OpponentCueBall() const {
    const V2MatchView* gm = GameManager();
    const V2PlayerManager* players = gm ? gm->Players() : nullptr;
    if (players && AgentsTurn())
        if (const V2CueBall* ball = players->OpponentPlayer()->PlayerCueBall.Get())
            if (V2CaromBall* carom = ball->GetComponent<V2CaromBall>(); carom && carom != AgentCueBall.Get())
                return carom;
    // Not known from the players: the ball that is neither red nor the agent's.
    for (const Ref<V2CaromBall>* b : {&WhiteBall, &YellowBall})
        if (*b && b->Get() != AgentCueBall.Get()) return b->Get();
    return nullptr;
}

void PocketlessAgent::ResolveCueBall() {
    // On the agent's turn the cue plays the agent's own ball.
    if (const V2Cue* cue = CueStick.Get())
        if (V2CueBall* ball = cue->TheCueBall()) {
            CueBall = Ref<V2CueBall>(ball);
            // A cue ball without a carom component still becomes CueBall, while AgentCueBall keeps
            // its earlier value.
            if (V2CaromBall* carom = ball->GetComponent<V2CaromBall>()) AgentCueBall = Ref<V2CaromBall>(carom);
        }
}

float PocketlessAgent::CueRotationSign() const {
    const Vector3 b = PositionOf(AgentCueBall);
    const float angle =
        Vector3::SignedAngle(PositionOf(PrimaryTargetBall) - b, PositionOf(SecondaryTargetBall) - b, Vector3::Up());
    // An angle of exactly zero counts as -1, so the result is never 0 and an offset multiplied by
    // it is not lost.
    return angle > 0.0f ? 1.0f : -1.0f;
}

// Grows as the target comes nearer: radius 0.5 at distance 10 gives 2 * atan(1/10), about 0.2, and
// at distance 0 it reaches its largest value, about 3.14.
float PocketlessAgent::GetCueRotationAngleModifier(Vector3 targetPos) const {
    const Vector3 from = CueBall ? CueBall->GetTransform()->Position() : PositionOf(AgentCueBall);
    // Radians added to a yaw in degrees, on purpose: a turn of a fraction of a degree.
    return 2.0f * std::atan2(2.0f * CueBallRadius, Vector3::Distance(from, targetPos));
}

float PocketlessAgent::GetCueRotationForTarget(Vector3 targetPos, bool addOffset, float rotationMultiplier) const {
    const Vector3 from = CueBall ? CueBall->GetTransform()->Position() : PositionOf(AgentCueBall);
    float yaw = YawOf(Flat(targetPos - from));
    // For a target at yaw 90 with sign -1, modifier 0.2 and multiplier 3, the cue ends at 90 - 0.6
    // = 89.4 degrees.
    if (addOffset) yaw += CueRotationSign() * GetCueRotationAngleModifier(targetPos) * rotationMultiplier;
    return yaw;
}

Vector3 PocketlessAgent::AimDirection() const { return DirectionOfYaw(mYaw); }

bool PocketlessAgent::CanTargetFarBall() const {
    const Vector3 from = CueBall ? CueBall->GetTransform()->Position() : PositionOf(AgentCueBall);
    const Vector3 d = Flat(PositionOf(FarBall) - from).Normalized();
    if (!NearBall) return true;
    // Takes all hits along the line, because the nearest one may be another ball. The cast does
    // not end at the far ball, so a near ball standing beyond it also gives false.
    for (const RaycastHit& hit : Physics::SphereCastAll(from, CueBallRadius, d, 1000.0f, BallLayerMask)) {
        const Collider* c = Physics::ColliderOf(hit);
        const V2CaromBall* ball = c ? c->GetGameObject()->GetComponent<V2CaromBall>() : nullptr;
        // Balls are matched by colour, not by object.
        if (ball && ball->BallType == NearBall->BallType) return false;
    }
    return true;
}

float PocketlessAgent::GetPowerFor(float powerBarCount) const {
    const V2Cue* cue = CueStick.Get();
    const float t = powerBarCount / 32.0f;
    // Without a curve the fraction is used as it is: 16 bars give 0.5. The result then goes
    // through the cue ball's ImpulseOf, and without a cue ball the power is 0.
    const float curve = cue && cue->AnimCurve.Length() > 0 ? cue->AnimCurve.Evaluate(t) : t;
    return CueBall ? CueBall->ImpulseOf(curve) : 0.0f;
}

float PocketlessAgent::GetActionTime(ActionTime actionTime) {
    switch (actionTime) {
    case ActionTime::Precise: return Rng().Range(0.1f, 0.3f);
    case ActionTime::Standard: return Rng().Range(0.7f, 2.0f);
    }
    return 0.0f;
}

void PocketlessAgent::Pose(float power) {
    // The spin is copied before the cue is posed. Changing mYaw or Spin alone does not move the
    // cue; Pose has to follow.
    mHitForcePosition = Vector3{Spin.x, Spin.y, 0.0f};
    PoseCue(mYaw, power);
}

Routine PocketlessAgent::BeginNormalTurnCoroutine() {
    // A missing match, a finished match or a missing cue ball also ends the wait, which could
    // otherwise go on forever. The check below then leaves the turn if there is no match left to
    // play.
    co_await Wait::Until([this] {
        const V2MatchView* gm = GameManager();
        const V2CueBall* white = gm ? gm->CueBall() : nullptr;
        return !gm || gm->IsOver() || !white ||
               (white->BallScript() && white->BallScript()->IsBallTouchingTheTable && gm->AreBallsResting());
    });
    if (!GameManager() || GameManager()->IsOver()) co_return;
    co_await Wait::Seconds(0.5f);
    ResolveCueBall();
    // Starts from the yaw the cue has now, so the first rotation sweeps from there and does not
    // jump.
    if (const V2Cue* cue = CueStick.Get()) mYaw = cue->GetTransform()->Rotation().EulerAngles().y;
    Spin = Vector2{};
    Pose(0.0f);
    GenerateShot();
}

void PocketlessAgent::GenerateShot() {
    ResetAgentParameters();
    const V2MatchView* gm = GameManager();
    const V2PlayerManager* players = gm ? gm->Players() : nullptr;
    // A lead of two is enough: 5 points against 3 miss on purpose, 4 against 3 do not unless the
    // streak is at least 2. CurrentPlayer is taken as the agent, so this must run in its turn.
    MissOnPurpose =
        (players && players->CurrentPlayer()->Points >= players->OpponentPlayer()->Points + 2) || ScoreStreak > 1;
    StartCoroutine(ProcessTable());
}

Routine PocketlessAgent::ProcessTable() {
    Logger::LogError("PocketlessAgent.ProcessTable() called. The base method should never be called.");
    // Needed although nothing follows: without a co_ statement the function would not be a
    // coroutine.
    co_return;
}

Routine PocketlessAgent::Action() {
    Logger::LogError("PocketlessAgent.Action() called. The base method should never be called.");
    co_return;
}

Routine PocketlessAgent::RotateCueToTarget(float finalYaw, float rotationTime) {
    const float start = mYaw;
    // Takes the short way round: from 350 to 10 the sweep is +20 and mYaw ends at 370. It is not
    // wrapped back, and sine and cosine give the same direction for it.
    const float sweep = Mathf::DeltaAngle(start, finalYaw);
    const float began = Time::GameTime();
    for (;;) {
        // A time of zero or less gives t = 1, so the cue reaches the target in the first pass.
        const float t = rotationTime > 0.0f ? (Time::GameTime() - began) / rotationTime : 1.0f;
        mYaw = start + sweep * Mathf::Clamp01(t);
        Pose(0.0f);
        // Tested after the pose, so the last frame shows the exact final yaw.
        if (t >= 1.0f) break;
        co_await Wait::NextFrame();
    }
    // Each caller waits for this pause too, including the direct turns of ApplyNoiseMovement.
    co_await Wait::Seconds(1.0f);
}

Routine PocketlessAgent::RotatePreciseAimNoise(float duration, bool towardsSecondary) {
    // The sweep turns towards (or away from) the second ball, seen from the predicted contact.
    const Vector3 from = CueBall ? CueBall->GetTransform()->Position() : PositionOf(AgentCueBall);
    const float toSecondary =
        Vector3::SignedAngle(AimDirection(), Flat(PositionOf(SecondaryTargetBall) - from), Vector3::Up());
    const float helperSign = toSecondary < 0.0f ? 1.0f : -1.0f;
    const float sign = towardsSecondary ? helperSign : -helperSign;
    const float inc = GetCueRotationAngleModifier(PositionOf(PrimaryTargetBall));
    const float began = Time::GameTime();
    for (;;) {
        const float now = Time::GameTime();
        // The step is per pass, not per second: with a step of 0.2, 30 passes turn the cue by 6
        // degrees. Even a duration of zero makes one step.
        mYaw += inc * sign;
        Pose(0.0f);
        if (now - began >= duration) break;
        co_await Wait::NextFrame();
    }
}

Routine PocketlessAgent::ApplyNoiseMovement() {
    while (!AgentNoiseMoves.empty()) {
        // A copy, because the list can be cleared by ResetAgentParameters during the waits below,
        // which would leave a reference dangling.
        const AgentNoiseMove move = AgentNoiseMoves.front();
        co_await Wait::Seconds(move.DelayBeforeAction);
        if (move.DirectRotate)
            co_await RotateCueToTarget(GetCueRotationForTarget(move.CueRotationTarget, true, move.CueRotationOffset),
                                       move.ActionTime);
        else co_await RotatePreciseAimNoise(move.ActionTime, move.RotateHelperToSecondaryBall);
        // The move leaves the list only after it has been played. The list is tested again since
        // it may have been emptied meanwhile, and erasing from an empty vector is undefined.
        if (!AgentNoiseMoves.empty()) AgentNoiseMoves.erase(AgentNoiseMoves.begin());
    }
}

Routine PocketlessAgent::SimulateInput() {
    Pose(0.0f);
    co_await Wait::Seconds(0.8f);
    // The pose takes the plain fraction of the bar, 16 bars being 0.5, while the strike uses
    // GetPower with its curve and impulse.
    Pose(PowerBarCount / 32.0f);
}

Routine PocketlessAgent::ShootCoroutine() {
    co_await Wait::Seconds(0.5f);
    V2MatchView* gm = GameManager();
    // Tested after the wait, since the match may have ended or the turn passed during that half
    // second.
    if (!gm || gm->IsOver() || !AgentsTurn()) co_return;
    const V2Cue* cue = CueStick.Get();
    const Vector3 d = AimDirection();
    // The aim is flat, so the height of the hit direction comes from the cue's down force alone,
    // or is 0 without a cue.
    gm->Commands().ApplyHitCueBall(QuendraNetwork::HitBallData({d.x, cue ? cue->VerticalDownForce : 0.0f, d.z},
                                                               {Spin.x, Spin.y, 0.0f}, GetPower()));
}

} // namespace Quendra
