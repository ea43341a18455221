#pragma once
#include <array>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "match/v2_i_korvel_agent.h"
#include "opponents/agent_shot_stats.h"
#include "opponents/korvel_agent_stats.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

class GameObject;
class Random;
class Transform;
class V2Cue;
class V2CueBall;
class V2MatchView;
class V2KorvelPlayer;

// The computer opponent of a versus-computer match: a component on the orchestrator's object that plays
// the computer player's turns through the calls a remote player's moves use (cue pose, shot, end of ball
// in hand). This base holds the stats, the target colliders and the timing; the game types derive from
// it. Main thread; its turn work runs in routines that stop with its object.
class KorvelAgent : public KorvelBehaviour, public V2IKorvelAgent {
public:
    static constexpr int BALL_HIT_LAYER_MASK = 4608;
    static constexpr int POCKET_HIT_LAYER_MASK = 528896;
    static constexpr int BALL_LAYER = 9;
    static constexpr int AI_COLLIDER_LAYER = 19;
    static constexpr float RAYCAST_DISTANCE = 100.0f;
    static constexpr const char* BALL_TAG = "Ball";
    static constexpr const char* AI_COLLIDER_TAG = "AiCollider";
    static constexpr float MAX_COLLIDER_SIZE = 10.0f;
    static constexpr float COLLIDER_SIZE_INCREASE_PER_SHOT = 1.5f;

    KorvelAgentStats AgentStats;
    AgentShotStats LastGeneratedShot;
    Ref<V2CueBall> CueBall;
    Ref<V2Cue> CueStick;
    V2KorvelPlayer* Player = nullptr;

    // Called by the builder: references, target colliders, stats, then a reset.
    virtual void Initialize(const KorvelAgentStats& stats, V2KorvelPlayer* player);
    void BeginNormalTurn() override;
    void BeginRepositionTurn() override {}
    virtual float GetNormalShotPower() { return 0.0f; }
    virtual float GetBreakShotPower() { return 0.0f; }
    virtual void Shoot();
    virtual void ResetAgentParameters();
    virtual void GenerateShot() = 0;
    virtual std::vector<GameObject*> GetHittableBalls(const std::vector<GameObject*>& balls) = 0;
    virtual std::vector<AgentTargetData> GetTargets(const std::vector<GameObject*>& balls) = 0;
    virtual bool IsAllowedToHit(GameObject* ball) const;

    const std::vector<Ref<Transform>>& GetAIColliders() const { return mAIColliders; }
    bool IsBreakShot() const;
    // The draws of the think time (seconds).
    float GetRandomActionDelay();
    float GetTurnStartDelay() { return GetRandomActionDelay(); }
    float GetCueAimDelay() { return GetRandomActionDelay(); }
    float GetCueRotationWaitDuration() { return 0.5f * GetRandomActionDelay(); }
    float GetHitCueBallDelay() { return 0.75f * GetRandomActionDelay(); }
    float GetShootDelay() { return 2.0f * GetRandomActionDelay(); }
    float MaxPowerPercentage() const { return mMaxPowerPercentage; }
    // The generator of every draw; the shared one unless set (tests and soak runs seed their own).
    void SetRandom(Random* random) { mRandom = random; }

protected:
    virtual Routine BeginNormalTurnCoroutine();
    virtual Routine ShootCoroutine();
    Random& Rng() const;
    V2MatchView* GameManager() const { return mGameManager.Get(); }
    // The table's balls that are still in play, cue balls included.
    std::vector<GameObject*> LiveBalls() const;
    // Publishes the cue pose behind the cue ball along a yaw (degrees) with a power on the bar.
    void PoseCue(float yaw, float power);

    Ref<V2MatchView> mGameManager;
    std::vector<Ref<Transform>> mAIColliders;
    Ref<GameObject> mAIColliderRoot;
    int mAimDirectionChangedCounter = 0;
    float mMaxDistanceOnTable = 0.0f;
    float mFinalPowerPercentage = 0.0f;
    float mCurrentPowerPercentage = 0.0f;
    Vector3 mHitForcePosition;
    float mMaxPowerPercentage = 1.0f;
    Random* mRandom = nullptr;

private:
    void InitializeReferences();
    void InitializeAIColliders();
    void InitializeStats(const KorvelAgentStats& stats);
};

} // namespace Quendra
