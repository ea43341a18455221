#pragma once
#include <array>
#include <vector>
#include "frame/core/physics_curves.h"
#include "opponents/pocketless_agent.h"
#include "platform/physics/raycast_hit.h"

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

// The three-cushion opponent: for six presets of power and side spin it sends the cue ball every quarter
// degree round, follows each path with a simple model of ball contacts and cushion bounces (the ball
// body's own cushion curves), and plays the cheapest path that is a valid point.
class ThreeCushionAgent : public PocketlessAgent {
public:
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

    void Initialize(const KorvelAgentStats& stats, V2KorvelPlayer* player) override;
    void AssignDummyBalls();
    static ThreeCushionScanPreset SetSpinAndPowerForScan(int index);
    bool CheckReflectionsThreeCushion(int rayCount, Vector3 initialRayOrigin, Vector3 initialRayDirection,
                                      std::array<int, 3>& borderCollisionAngles, float& ballCollisionAngle,
                                      int& firstBallHitIndex, float startingAngularY, float startingVelocity);
    // Tries directions [from, to) of a preset; stops after the first candidate found and returns the next
    // direction to try (`to` when none was found). `zeroCost` tells a candidate of cost 0 ended the scan.
    int ScanDirections(int preset, int from, int to, bool& zeroCost);
    // The whole scan and choice without frame waits (benchmarks, tests).
    void CategorizePositionNow();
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
    // Tries trial k of the sorted candidates; true when it scores (the plan then takes it).
    bool TryTrial(int k);
    int TrialTotal() const;
    GameObject* GetFirstNewBallHitByRay(int count, const GameObject* previouslyHitBall, RaycastHit& ballHit);
    bool GetBorderHitFromRaycast(int count, RaycastHit& borderHit) const;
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
    };
    std::vector<FirstCastCache> mFirstCasts;
    int mFirstCastIndex = -1;
    Ref<PhysicsCurves> mCurves;
    PhysicsWorld* mWorld = nullptr;
    std::vector<RaycastHit> mCastResults;
    std::array<RaycastHit, 6> mHits{};
    std::array<int, 3> mBorderAngles{};
};

} // namespace Quendra
