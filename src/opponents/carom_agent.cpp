/*
 * Plans and plays one carom shot for the computer. ProcessTable sorts the other two balls into
 * near and far, measures the triangle they form with the agent's ball and picks a shot type, from
 * a direct path through one-cushion paths to a random fallback. The scans cast rays from possible
 * contact points and leave their results in members such as CueTarget, EGGPB and
 * TheBackupAgentShot, which Action turns into a cue rotation, spin and power. PrimaryTargetBall
 * and SecondaryTargetBall must be set before a scan, since the scans read them.
 */
#include "opponents/carom_agent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "match/v2_cue.h"
#include "match/v2_match_view.h"
#include "platform/core/mathf.h"
#include "platform/core/random.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "table/v2_aim_geometry.h"
#include "table/v2_ball.h"
#include "table/v2_carom_ball.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

using QuendraNetwork::CaromBallType;

namespace {

constexpr float kCastLength = 1000.0f;
constexpr float kSimpleTheta = 99.9f, kSimpleThetaPrime = 99.0f, kReflectTheta = 99.0f;

Vector3 DirectionOfAngle(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return Vector3{std::cos(r), 0.0f, std::sin(r)};
}

float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

} // namespace

Routine CaromAgent::ProcessTable() {
    AssignBalls();
    AssignTriangleAngles();
    const V2MatchView* gm = GameManager();
    if (IsBreakShot() && gm && gm->Is(V2MatchKind::Tutorial)) co_await TutorialBreakShotSetPosition();
    else co_await CategorizePosition();
    // The noise depends on the chosen shot type and target, so it comes after the classification.
    if (ApplyNoise) {
        AgentNoiseMoves = mBehaviour->GenerateCaromNoiseMovement(TableState, CueTarget, PositionOf(PrimaryTargetBall));
        co_await ApplyNoiseMovement();
    }
    StartCoroutine(Action());
}

void CaromAgent::AssignBalls() {
    V2CaromBall* opponent = OpponentCueBall();
    const Vector3 b = PositionOf(AgentCueBall);
    const float red = (PositionOf(RedBall) - b).SqrMagnitude();
    const float other = opponent ? (opponent->GetTransform()->Position() - b).SqrMagnitude() : red;
    if (red < other) {
        NearBall = RedBall;
        FarBall = Ref<V2CaromBall>(opponent);
    } else {
        NearBall = Ref<V2CaromBall>(opponent);
        FarBall = RedBall;
    }
}

void CaromAgent::AssignTriangleAngles() {
    // ab is the angle at the near ball, ac the one at the agent's ball and bc what remains at the
    // far ball. With the agent's ball at x 0, z 0, the near one at 1, 0 and the far one at 1, 2,
    // they are 90, about 63.4 and about 26.6 degrees.
    const Vector3 b = PositionOf(AgentCueBall), n = PositionOf(NearBall), f = PositionOf(FarBall);
    ab = Vector3::Angle(b - n, f - n);
    ac = Vector3::Angle(n - b, f - b);
    bc = 180.0f - ab - ac;
}

Routine CaromAgent::CategorizePosition() {
    PrimaryTargetBall = NearBall;
    SecondaryTargetBall = FarBall;
    if (ab >= SimpleTriangleMinAngle && ab <= SimpleTriangleMaxAngle) {
        TableState = CaromTableState::SimpleTriangle;
        co_await SimpleTriangleScan();
        co_return;
    }
    EGGPB = false;
    co_await ReflectionShotScan();
    if (EGGPB) {
        TableState = CaromTableState::ReflectionShot;
        co_return;
    }
    // Second try with the roles swapped. It may also improve TheBackupAgentShot, which stores the
    // pair of balls it was found with.
    if (CanTargetFarBall()) {
        PrimaryTargetBall = FarBall;
        SecondaryTargetBall = NearBall;
        co_await ReflectionShotScan();
        if (EGGPB) {
            TableState = CaromTableState::ReflectionShot;
            co_return;
        }
    }
    // No cushion path was found. A spin shot goes back to the near ball, since the second try may
    // have swapped the roles; a snake shot takes the pair stored with the backup.
    if (SpinOverSnake()) {
        TableState = CaromTableState::SpinShot;
        PrimaryTargetBall = NearBall;
        SecondaryTargetBall = FarBall;
    } else {
        TableState = CaromTableState::SnakeShot;
        PrimaryTargetBall = TheBackupAgentShot.PrimaryTarget ? TheBackupAgentShot.PrimaryTarget : NearBall;
        SecondaryTargetBall = TheBackupAgentShot.SecondaryTarget ? TheBackupAgentShot.SecondaryTarget : FarBall;
    }
}

Routine CaromAgent::TutorialBreakShotSetPosition() {
    PrimaryTargetBall = FarBall;
    SecondaryTargetBall = NearBall;
    co_await ReflectionShotScan();
    if (EGGPB) {
        TableState = CaromTableState::ReflectionShot;
    } else if (SpinOverSnake()) {
        TableState = CaromTableState::SpinShot;
    } else {
        TableState = CaromTableState::SnakeShot;
        PrimaryTargetBall = TheBackupAgentShot.PrimaryTarget;
        SecondaryTargetBall = TheBackupAgentShot.SecondaryTarget;
    }
}

bool CaromAgent::SpinOverSnake() {
    // A ratio of r gives spin a chance of r / (r + 1): with 3 the threshold is 0.25 and spin is
    // chosen about three times in four.
    return Rng().Range(0.0f, 1.0f) > 1.0f / (SpinShotChanceToSnakeShotChanceRatio + 1.0f);
}

float CaromAgent::StartAngle() const {
    // Direction from the target ball back to the cue ball, where a full hit would touch. acos
    // covers only 0 to 180 degrees, so a negative z is mirrored: a direction along -z gives 90,
    // then 270. The clamp keeps rounding from pushing the input past 1, where acos gives NaN.
    const Vector3 u = Vector3{PositionOf(AgentCueBall) - PositionOf(PrimaryTargetBall)}.Normalized();
    float g = std::acos(Mathf::Clamp(u.x, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    if (u.z < 0.0f) g = 360.0f - g;
    return g;
}

void CaromAgent::ContactAndDeparture(float angle, float theta, float thetaPrime, Vector3& contact,
                                     Vector3& departure) const {
    const Vector3 d = DirectionOfAngle(angle);
    const Vector3 p = PositionOf(PrimaryTargetBall);
    // Centre of the cue ball at the moment of touching, two radii from the target ball's centre,
    // so an aiming point and not a point on either surface.
    contact = p + d * (2.0f * CueBallRadius);
    const Vector3 c = PositionOf(AgentCueBall);
    // The sign of the cross product tells on which side of the line from cue ball to target the
    // contact lies, and so which way the path turns.
    departure =
        Vector3::Cross(p - c, d).y < 0.0f ? Vector3::RotateYDegree(d, theta) : Vector3::RotateYDegree(d, -thetaPrime);
}

Routine CaromAgent::SimpleTriangleScan() {
    const float s = CueRotationSign();
    const float g = StartAngle();
    const CaromBallType target = SecondaryTargetBall ? SecondaryTargetBall->BallType : CaromBallType::None;
    for (int k = 0; k < 360; ++k) {
        // Quarter-degree steps over 90 degrees to one side of the full hit. Adding 360 keeps the
        // input of fmod from going negative: a start of 10, 80 steps and a sign of -1 give 350.
        const float a = std::fmod(g + static_cast<float>(k) * s * 0.25f + 360.0f, 360.0f);
        Vector3 contact, ray;
        ContactAndDeparture(a, kSimpleTheta, kSimpleThetaPrime, contact, ray);
        float diff = 0.0f;
        if (CheckBorderReflectionsForBall(0, target, contact, ray, diff) && diff < Candidate.AngleDifference)
            Candidate = SimpleTriangleShotCandidate{contact, diff, ray};
        // ScanRaysPerFrame must not be zero, as it divides the count; a larger value ends the scan
        // in fewer frames but casts more rays in each.
        if ((k + 1) % ScanRaysPerFrame == 0) co_await Wait::NextFrame();
    }
    CueTarget = Candidate.CueTarget;
}

Routine CaromAgent::ReflectionShotScan() {
    const float g = StartAngle();
    const Vector3 middle = DirectionOfAngle(g);
    const CaromBallType target = SecondaryTargetBall ? SecondaryTargetBall->BallType : CaromBallType::None;
    int cast = 0;
    EGGPB = false;
    for (int k = 0; k < 480; ++k) {
        // Sweeps 480 quarter-degree steps downwards from the sweep angle. With a start of 10 and a
        // sweep angle of 60 it runs from 70 through 0 to 310.25.
        const float a = std::fmod(g + RailReflectScanSweepAngle - static_cast<float>(k) * 0.25f + 720.0f, 360.0f);
        if (Vector3::Angle(DirectionOfAngle(a), middle) < RailReflectScanIgnoreAngle) continue;
        Vector3 contact, ray;
        ContactAndDeparture(a, kReflectTheta, kReflectTheta, contact, ray);
        float diff = 0.0f;
        EGGPB = CheckBorderReflectionsForBall(1, target, contact, ray, diff);
        if (EGGPB) {
            CueTarget = contact;
            co_return;
        }
        if (++cast % ScanRaysPerFrame == 0) co_await Wait::NextFrame();
    }
    CueTarget = Candidate.CueTarget;
}

bool CaromAgent::CheckBorderReflectionsForBall(int rayCount, CaromBallType ballType, Vector3 initialRayOrigin,
                                               Vector3 initialRayDirection, float& angleDifferenceOnTargetBall) {
    angleDifferenceOnTargetBall = std::numeric_limits<float>::max();
    bool found = false;
    Vector3 o = initialRayOrigin, v = initialRayDirection, n{};
    const GameObject* own = AgentCueBall ? AgentCueBall->GetGameObject() : nullptr;
    const V2Ball* body = AgentCueBall ? AgentCueBall->BallScript() : nullptr;
    const Vector3 secondary = PositionOf(SecondaryTargetBall);
    // Each pass follows one straight stretch; rayCount is the number of cushion bounces before the
    // last one, so 0 tests the direct path only.
    for (int i = 0; i <= rayCount; ++i) {
        std::vector<RaycastHit> hits = Physics::RaycastAll(o, v, kCastLength, BallLayerMask | TargetLayerMask);
        // The agent's ball is not where it stands now when the shot reaches this path.
        std::erase_if(hits, [own](const RaycastHit& h) {
            const Collider* c = Physics::ColliderOf(h);
            return !c || c->GetGameObject() == own;
        });
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
        if (hits.empty() || hits.size() > 2) continue;
        for (const RaycastHit& hit : hits) {
            GameObject* object = Physics::ColliderOf(hit)->GetGameObject();
            const V2CaromBall* ball = object->CompareTag(BALL_TAG) ? object->GetComponent<V2CaromBall>() : nullptr;
            if (ball && ball->BallType == ballType) {
                // How far the ray is off the secondary ball's centre, as an angle: 0 means it
                // points straight at it.
                angleDifferenceOnTargetBall = Vector3::Angle(secondary - o, v);
                found = true;
            } else if (i == rayCount) {
                // A last stretch that hits something else is still measured. The closest miss so
                // far becomes TheBackupAgentShot, the basis of a later snake shot.
                const float a = Vector3::Angle(secondary - o, v);
                if (a < TheBackupAgentShot.AngleDifference)
                    TheBackupAgentShot =
                        BackupAgentShot{initialRayOrigin, a, n, v, o, PrimaryTargetBall, SecondaryTargetBall};
            } else {
                n = object->GetTransform()->Forward();
                const float b = Vector3::Angle(-v, n);
                const Vector3 q = Vector3::Reflect(v, n);
                const float sigma = Sign(Vector3::SignedAngle(-v, q, Vector3::Up()));
                o = hit.Point;
                // The correction from NoSpinBounceAngles, looked up by the angle of incidence,
                // turns the mirrored direction further from the incoming side. At 30 degrees in
                // and a correction of 5, the path leaves at 35. Without a ball script it is a
                // plain mirror.
                v = Vector3::RotateYDegree(q, sigma * (body ? body->NoSpinBounceAngles.Evaluate(b) : 0.0f));
            }
        }
    }
    return found;
}

void CaromAgent::SetPowerForSimpleTriangle() {
    const float d = Vector3::Distance(CueBall->GetTransform()->Position(), PositionOf(PrimaryTargetBall));
    // Power follows distance linearly: with distance limits 1 and 3 and power limits 20 and 60, a
    // distance of 2 gives 40.
    PowerBarCount = Mathf::Lerp(SimpleTrianglePowerLowerLimit, SimpleTrianglePowerUpperLimit,
                                Mathf::InverseLerp(SimpleTrianglePowerDistanceParameterLowerLimit,
                                                   SimpleTrianglePowerDistanceParameterUpperLimit, d));
}

void CaromAgent::SetPowerForRailReflectShot() {
    const float d = Vector3::Distance(CueBall->GetTransform()->Position(), PositionOf(PrimaryTargetBall));
    PowerBarCount = Mathf::Lerp(RailReflectPowerLowerLimit, RailReflectPowerUpperLimit,
                                Mathf::InverseLerp(RailReflectPowerDistanceParameterLowerLimit,
                                                   RailReflectPowerDistanceParameterUpperLimit, d));
}

namespace {
// Where the aim line predicts the cue ball's centre at its first contact, and the cue stick's place.
Vector3 MarkerOf(const V2CueBall& cue, float radius, Vector3 aim) {
    std::array<RaycastHit, 22> hits{};
    const Vector3 from = cue.GetTransform()->Position();
    const AimContact contact =
        V2AimGeometry::FirstContact(from, radius, aim, hits.data(), static_cast<int>(hits.size()));
    return contact.What == AimContact::Kind::None ? from + aim * V2AimGeometry::CastDistance : contact.CueBallCentre;
}
} // namespace

void CaromAgent::SetSpinAndPowerForSpinShot() {
    const Vector3 marker = MarkerOf(*CueBall, CueBallRadius, AimDirection());
    const V2Cue* cue = CueStick.Get();
    const Vector3 stick = cue ? cue->GetTransform()->Position() : CueBall->GetTransform()->Position();
    Vector3 w = cue ? cue->GetTransform()->InverseTransformDirection(PositionOf(SecondaryTargetBall) - marker)
                    : PositionOf(SecondaryTargetBall) - marker;
    w.z *= SpinShotSpinRawVectorMultiplierY;
    // Caps the spin but keeps its direction: with y at 0, x 1.2 and z 0.9 have length 1.5 and
    // become 0.64 and 0.48.
    if (w.Magnitude() > 0.8f) w = w.Normalized() * 0.8f;
    Spin = Vector2{w.x, w.z};
    const float d2 = Vector3::Distance(marker, stick) + Vector3::Distance(PositionOf(SecondaryTargetBall), marker);
    PowerBarCount = Mathf::Lerp(
        SpinShotPowerLowerLimit, SpinShotPowerUpperLimit,
        Mathf::InverseLerp(SpinShotPowerDistanceParameterLowerLimit, SpinShotPowerDistanceParameterUpperLimit, d2));
}

void CaromAgent::SetSpinAndPowerForSnakeShot() {
    const BackupAgentShot& b = TheBackupAgentShot;
    const Vector3 toSecondary =
        (b.SecondaryTarget ? b.SecondaryTarget->GetTransform()->Position() : PositionOf(FarBall)) - b.ReflectionPoint;
    const float sigma = Sign(Vector3::SignedAngle(b.ReflectionDirection, toSecondary, Vector3::Up()));
    const float x = Mathf::Lerp(SnakeShotSpinXLowerLimit, SnakeShotSpinXUpperLimit,
                                Mathf::InverseLerp(SnakeShotSpinAngleDiffParameterLowerLimit,
                                                   SnakeShotSpinAngleDiffParameterUpperLimit, b.AngleDifference));
    // The spin goes against sigma, the side on which the secondary ball lies from the reflected
    // path. An x of 0.5 with sigma 1 gives -0.5, and an x of 1 is cut to -0.8.
    Spin = Vector2{Mathf::Clamp(-x * sigma, -0.8f, 0.8f), 0.0f};
    const Vector3 marker = MarkerOf(*CueBall, CueBallRadius, AimDirection());
    const V2Cue* cue = CueStick.Get();
    const Vector3 stick = cue ? cue->GetTransform()->Position() : CueBall->GetTransform()->Position();
    const float d2 = Vector3::Distance(marker, stick) + Vector3::Distance(PositionOf(SecondaryTargetBall), marker);
    PowerBarCount = Mathf::Lerp(
        SnakeShotPowerLowerLimit, SnakeShotPowerUpperLimit,
        Mathf::InverseLerp(SnakeShotPowerDistanceParameterLowerLimit, SnakeShotPowerDistanceParameterUpperLimit, d2));
}

Routine CaromAgent::Action() {
    // Planning can take many frames, so the turn is checked here; the power methods below also
    // rely on CueBall being set.
    if (!AgentsTurn() || !CueBall) co_return;
    float yaw = 0.0f;
    switch (TableState) {
    case CaromTableState::SimpleTriangle: yaw = GetCueRotationForTarget(CueTarget, MissOnPurpose, 1.0f); break;
    case CaromTableState::ReflectionShot: yaw = GetCueRotationForTarget(CueTarget, MissOnPurpose, 4.0f); break;
    case CaromTableState::SpinShot: yaw = GetCueRotationForTarget(PositionOf(PrimaryTargetBall), true, 1.5f); break;
    case CaromTableState::SnakeShot: yaw = GetCueRotationForTarget(TheBackupAgentShot.CueTarget, false, 1.0f); break;
    }
    co_await RotateCueToTarget(yaw, GetActionTime(ActionTime::Standard));
    // Comes after the turn because the spin and snake shots trace the aim line from the cue's new
    // direction.
    switch (TableState) {
    case CaromTableState::SimpleTriangle: SetPowerForSimpleTriangle(); break;
    case CaromTableState::ReflectionShot: SetPowerForRailReflectShot(); break;
    case CaromTableState::SpinShot: SetSpinAndPowerForSpinShot(); break;
    case CaromTableState::SnakeShot: SetSpinAndPowerForSnakeShot(); break;
    }
    co_await SimulateInput();
    Shoot();
}

} // namespace Quendra
