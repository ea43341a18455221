#pragma once
#include "opponents/korvel_agent.h"

namespace Quendra {

struct Bounds;

// The computer opponent of the pocket games: it waits for the table to settle, picks the straightest
// pot it can see (ball, then pocket, by sphere casts against the balls, borders and pocket colliders),
// turns the cue to the ball, sweeps it onto the pot, builds up power and strikes. Ball in hand is the
// per-game sweep of the derived classes.
class PocketAgent : public KorvelAgent {
public:
    void GenerateShot() override;
    std::vector<GameObject*> GetHittableBalls(const std::vector<GameObject*>& balls) override;
    std::vector<AgentTargetData> GetTargets(const std::vector<GameObject*>& balls) override;
    float GetNormalShotPower() override;
    float GetBreakShotPower() override;
    void BeginRepositionTurn() override;
    // The cue-ball direction that sends the target's ball along its pocket line (ghost-ball aim).
    Vector3 AimDirection(const AgentTargetData& target) const;
    // A one-cushion path from the cue ball onto a ball it may hit, nearest to a full contact; none when
    // every direction ends on a ball it may not hit first.
    std::optional<Vector3> FindKick() const;
    bool IsRepositioning() const { return mIsRepositioning; }

protected:
    Routine BeginNormalTurnCoroutine() override;
    Routine ShootCoroutine() override;
    void Update() override;
    virtual void UpdateReposition() = 0;
    virtual Routine EndRepositionCoroutine() = 0;
    void EndReposition() { StartCoroutine(EndRepositionCoroutine()); }
    // Easy agents accept wider pockets with every shot, up to the largest size.
    void UpdateShotDeviation();
    // A free spot: nothing on the ball layer under a sphere of the radius at the marker, every ball resting.
    bool IsSpotFree(Vector3 marker, float radius) const;
    Routine EndRepositionOn(Transform* marker);

    bool mIsRepositioningOnXAxis = false;
    bool mIsRepositioning = false;
    float mRepositionCounter = 0.0f;
    float mRepositionDirection = 1.0f;
    int mRepositionAttemptCount = 0;

private:
    Routine BeginRepositionTurnCoroutine();
    Routine TurnCueCoroutine(float fromYaw, float toYaw);
    float CueYaw() const;
    float mYaw = 0.0f;
};

} // namespace Quendra
