#pragma once
#include <array>
#include <vector>
#include "frame/core/physics_curves.h"
#include "opponents/pocketless_agent.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/sphere_cast_snapshot.h"

namespace Quendra {

class PhysicsWorld;

// One valid three-cushion path of the scan, with its cost (lower is better).
class ThreeCushionShotCandidate {
public:
    ThreeCushionShotCandidate(Vector3 cueTarget, const std::array<int, 3>& borderCollisionAngles,
                              float ballCollisionAngle, const std::vector<Vector3>& rayOrigins,
                              const std::vector<Vector3>& rayDirections, int firstBallHitIndex,
                              const std::vector<float>& borderVelocityLossValues, float ballCollisionVelocity,
                              Vector2 spinVector, int power);

    Vector3 CueTarget;
    std::array<int, 3> BorderCollisionAngles{};
    float BallCollisionAngle = 0.0f;
    float Cost = 0.0f;
    std::array<int, 3> CostsFromBorders{};
    int CostFromBall = 0;
    std::vector<Vector3> RayOrigins, RayDirections;
    std::vector<float> BorderVelocityLossValues;
    float BallCollisionVelocity = 0.0f;
    Vector2 SpinVector;
    int Power = 0;
    int FirstBallHitIndex = 0;

private:
    void CalculateCost();
};

// A preset of the scan: the simulated starting speed and side spin, and the cue's spin and power.
struct ThreeCushionScanPreset {
    float StartingVelocity = 0.0f;
    float StartingAngularY = 0.0f;
    Vector2 SpinVector;
    int Power = 0;
};

// How the three-cushion opponent searches: Classic sends the cue ball every quarter degree round and casts
// through the physics world; Wide sends it every sixteenth of a degree (four times the paths) and casts
// against a snapshot of the still table in closed form.
enum class ThreeCushionSearch { Classic, Wide };

// The three-cushion opponent: for six presets of power and side spin it sends the cue ball in every
// direction round, follows each path with a simple model of ball contacts and cushion bounces (the ball
// body's own cushion curves), and plays the cheapest path that is a valid point.
class ThreeCushionAgent : public PocketlessAgent {
public:
    // The search of agents made from now on (benchmarks compare the two), and this agent's.
    static inline ThreeCushionSearch DefaultSearch = ThreeCushionSearch::Wide;
    ThreeCushionSearch Search = DefaultSearch;
    // CPU seconds of the last decision's scan and trials (spread over frames when played in a match), and the
    // paths (preset and direction) its scan followed.
    double DecisionCpuSeconds = 0.0;
    int PathCount = 0;
    // Decisions made so far and their CPU time in all.
    int DecisionCount = 0;
    double DecisionCpuTotal = 0.0;
    std::vector<Vector3> RayOrigins, RayDirections;
    std::vector<ThreeCushionShotCandidate> ShotCandidates;
    int PossibleShotCount = 0;
    int IllegalRaycastCount = 0;
    std::vector<float> BorderVelocityLossValuesContainer;
    float BallCollisionVelocityTemp = 0.0f;
    float VelocityLossPerDistanceRegular = 0.18f;
    float VelocityLossPerDistanceFirstShot = 0.63f;
    float AngularYLossPerDistance = 0.6f;
    float BorderCollisionVelocityLossMultiplierBase = 0.55f;

    static constexpr int PresetCount = 6;
    static constexpr int DirectionCount = 1440;
    static constexpr int DirectionsPerFrame = 60;
    static constexpr int WideFactor = 4;
    // Directions round of the agent's search.
    int Directions() const { return Search == ThreeCushionSearch::Wide ? WideFactor * DirectionCount : DirectionCount; }

    void Initialize(const KorvelAgentStats& stats, V2KorvelPlayer* player) override;
    void AssignDummyBalls();
    static ThreeCushionScanPreset SetSpinAndPowerForScan(int index);
    bool CheckReflectionsThreeCushion(int rayCount, Vector3 initialRayOrigin, Vector3 initialRayDirection,
                                      std::array<int, 3>& borderCollisionAngles, float& ballCollisionAngle,
                                      int& firstBallHitIndex, float startingAngularY, float startingVelocity);
    // Tries directions [from, to) of a preset; stops after the first candidate found and returns the next
    // direction to try (`to` when none was found). `zeroCost` tells a candidate of cost 0 ended the scan.
    int ScanDirections(int preset, int from, int to, bool& zeroCost);
    // The whole scan and choice without frame waits (benchmarks, tests); without stopAtZeroCost the scan
    // follows every path even after a candidate of cost 0 (benchmarks time the whole search so).
    void CategorizePositionNow(bool stopAtZeroCost = true);
    // Plays a shot along `direction` with a preset's power and spin on a scratch copy of the table, with
    // the match's own cushion correction, and tells whether it makes the point.
    bool ScoresOnCopy(Vector3 direction, const ThreeCushionScanPreset& preset) const;
    // Trials of the last choice on the scratch table, and whether one of them made the point.
    int TrialCount = 0;
    bool TrialScored = false;

    // The most candidates tried on the scratch table, and the turns tried around each.
    static constexpr int MaxTrialCandidates = 12;
    static constexpr float TrialOffsets[] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f};
    const PhysicsCurves* Curves() const { return mCurves.Get(); }

protected:
    Routine ProcessTable() override;
    Routine Action() override;

private:
    Routine CategorizePosition();
    Routine ThreeCushionScan();
    void BeginScan();
    void ChooseCandidate();
    void EndDecision();
    // Tries trial k of the sorted candidates; true when it scores (the plan then takes it).
    bool TryTrial(int k);
    int TrialTotal() const;
    // The sorted candidates the trials try (indexes into ShotCandidates), at most MaxTrialCandidates.
    void PlanTrials();
    std::vector<std::size_t> mTrialCandidates;
    GameObject* GetFirstNewBallHitByRay(int count, const GameObject* previouslyHitBall, RaycastHit& ballHit);
    bool GetBorderHitFromRaycast(int count, RaycastHit& borderHit);
    Vector3 GetRayDirectionReflectedFromBall(Vector3 p, Vector3 d, const RaycastHit& hit, float c, float& v,
                                             bool isInitialRay);
    Vector3 GetRayDirectionReflectedFromBorder(Vector3 d, const RaycastHit& hit, Vector3 p, float& v, float& w,
                                               bool isInitialRay);

    // One sphere cast of the path into the 6-entry buffer; the number of hits.
    int CastInto(Vector3 origin, float radius, Vector3 direction);

    int FirstCast(Vector3 origin, float radius, Vector3 direction);

    struct FirstCastCache {
        int Count = -1;
        std::array<RaycastHit, 6> Hits{};
        std::array<int, 6> Targets{};
    };
    // What the search reads of the object of a snapshot target, found once a batch.
    struct TargetObject {
        const GameObject* Object = nullptr;
        bool Ball = false, Border = false;
        Vector3 Position, Forward, Right;
    };
    void ReadTargetObjects();
    // The object of hit i of the buffer when casting against the snapshot, else nullptr.
    const TargetObject* TargetOfHit(int i) const;
    std::vector<TargetObject> mTargetObjects;
    std::array<int, 6> mHitTargets{};
    const TargetObject* mLastTarget = nullptr; // of the hit last taken by the ball or cushion check
    std::vector<FirstCastCache> mFirstCasts;
    // The Wide search's still table, made again for every batch of directions.
    SphereCastSnapshot mSnapshot;
    bool mUseSnapshot = false;
    int mFirstCastIndex = -1;
    Ref<PhysicsCurves> mCurves;
    PhysicsWorld* mWorld = nullptr;
    std::vector<RaycastHit> mCastResults;
    std::array<RaycastHit, 6> mHits{};
    std::array<int, 3> mBorderAngles{};
};

} // namespace Quendra
