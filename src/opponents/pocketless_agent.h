#pragma once
#include <limits>
#include <memory>
#include <vector>
#include "opponents/korvel_agent.h"
#include "opponents/pocketless_agent_behaviour.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"

namespace Quendra {

class V2CaromBall;
class V2CaromRules;

// Best path of the direct search: where the cue ball touches the first ball and where it then runs.
struct SimpleTriangleShotCandidate {
    Vector3 CueTarget;
    float AngleDifference = std::numeric_limits<float>::max();
    Vector3 IntendedDirection;
};

// Best near miss of the cushion searches, played with side spin when nothing better is found.
struct BackupAgentShot {
    Vector3 CueTarget;
    float AngleDifference = std::numeric_limits<float>::max();
    Vector3 ReflectionNormal;
    Vector3 ReflectionDirection;
    Vector3 ReflectionPoint;
    Ref<V2CaromBall> PrimaryTarget;
    Ref<V2CaromBall> SecondaryTarget;
};

// The base of the carom and three-cushion opponents: finds the three balls, keeps the shot plan (targets,
// aim point, power in 32nds of the bar, spin), spoils its own shot when well ahead, poses the cue through
// the remote-cue path and strikes with the same shot record a person's cue makes. The game types supply
// the table analysis (ProcessTable) and the execution (Action). Main thread; its turn is one chain of
// routines.
class PocketlessAgent : public KorvelAgent {
public:
    // Tuning of the carom agent (distances in table units, powers in 32nds of the bar).
    float SimpleTriangleMinAngle = 0, SimpleTriangleMaxAngle = 0;
    float SimpleTrianglePowerDistanceParameterUpperLimit = 0, SimpleTrianglePowerDistanceParameterLowerLimit = 0;
    float SimpleTrianglePowerUpperLimit = 0, SimpleTrianglePowerLowerLimit = 0;
    float RailReflectPowerDistanceParameterUpperLimit = 0, RailReflectPowerDistanceParameterLowerLimit = 0;
    float RailReflectPowerUpperLimit = 0, RailReflectPowerLowerLimit = 0;
    float RailReflectScanSweepAngle = 0, RailReflectScanIgnoreAngle = 0;
    float SpinShotPowerDistanceParameterUpperLimit = 0, SpinShotPowerDistanceParameterLowerLimit = 0;
    float SpinShotPowerUpperLimit = 0, SpinShotPowerLowerLimit = 0;
    float SpinShotSpinRawVectorMultiplierY = 0;
    float SnakeShotSpinAngleDiffParameterUpperLimit = 0, SnakeShotSpinAngleDiffParameterLowerLimit = 0;
    float SnakeShotSpinXUpperLimit = 0, SnakeShotSpinXLowerLimit = 0;
    float SnakeShotPowerDistanceParameterUpperLimit = 0, SnakeShotPowerDistanceParameterLowerLimit = 0;
    float SnakeShotPowerUpperLimit = 0, SnakeShotPowerLowerLimit = 0;
    float SpinShotChanceToSnakeShotChanceRatio = 0;
    int ScanRaysPerFrame = 0;

    static constexpr int BallLayerMask = 512;
    static constexpr int TargetLayerMask = 524288;

    Ref<V2CaromBall> RedBall, YellowBall, WhiteBall;
    Vector3 Distance;
    Ref<V2CaromBall> AgentCueBall, NearBall, FarBall, PrimaryTargetBall, SecondaryTargetBall;
    float CueBallRadius = 0.0f;
    float ab = 0.0f, ac = 0.0f, bc = 0.0f;
    float PowerBarCount = 0.0f;
    Vector2 Spin;
    bool MissOnPurpose = false;
    CaromTableState TableState = CaromTableState::SimpleTriangle;
    bool EGGPB = false;
    Vector3 CueTarget;
    BackupAgentShot TheBackupAgentShot;
    SimpleTriangleShotCandidate Candidate;
    std::vector<AgentNoiseMove> AgentNoiseMoves;
    bool ApplyNoise = false;
    int ScoreStreak = 0;

    void Initialize(const KorvelAgentStats& stats, V2KorvelPlayer* player) override;
    void InitParameters();
    void GenerateShot() override;
    void ResetAgentParameters() override;
    std::vector<GameObject*> GetHittableBalls(const std::vector<GameObject*>& balls) override;
    std::vector<AgentTargetData> GetTargets(const std::vector<GameObject*>& balls) override;

    void PointMade();
    void PointMissed();
    // The turn timer's warning: the analysis stops and the plan is played as it stands.
    void TimerAboutToExpire();

    bool AgentsTurn() const;
    // +1 when the second target lies to the positive side of the first, seen from the agent's ball.
    float CueRotationSign() const;
    float GetCueRotationAngleModifier(Vector3 targetPos) const;
    // The yaw (degrees) of the cue aimed at the point, turned by the offset when asked.
    float GetCueRotationForTarget(Vector3 targetPos, bool addOffset, float rotationMultiplier) const;
    bool CanTargetFarBall() const;
    float GetPower() const { return GetPowerFor(PowerBarCount); }
    // The cue power of a shot of that many 32nds of the power bar.
    float GetPowerFor(float powerBarCount) const;
    float GetActionTime(ActionTime actionTime);
    // The agent's ball and the two others, found on the table.
    V2CaromBall* OpponentCueBall() const;
    Vector3 PositionOf(const Ref<V2CaromBall>& ball) const;
    // The shot direction of the present aim (the cue's yaw, flat on the table).
    Vector3 AimDirection() const;

protected:
    Routine BeginNormalTurnCoroutine() override;
    Routine ShootCoroutine() override;
    virtual Routine ProcessTable();
    virtual Routine Action();
    Routine ApplyNoiseMovement();
    Routine SimulateInput();
    Routine RotateCueToTarget(float finalYaw, float rotationTime);
    Routine RotatePreciseAimNoise(float duration, bool towardsSecondary);
    // Picks the agent's ball (the cue's ball on its turn) and the opponent's.
    void ResolveCueBall();
    void Pose(float power);

    V2CaromRules* mCaromRules = nullptr;
    std::unique_ptr<PocketlessAgentBehaviour> mBehaviour;
    float mYaw = 0.0f;
};

} // namespace Quendra
