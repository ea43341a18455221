#pragma once
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/quaternion.h"
#include "platform/engine/ref.h"

namespace Quendra {

class GameObject;
class Transform;
class V2Cue;
class V2CueBall;
class V2MatchView;

// A ball and the pocket it can go into, with the cut it takes.
struct AutoAimTarget {
    GameObject* Ball = nullptr;
    Transform* Pocket = nullptr;
    float ShotAngle = 0.0f;
};

// Turns the cue, when it is handed to a local player in the pocket games, towards the straightest
// pocketable ball, or else the nearest ball that may be struck. Acts in one step. Main thread.
class CueAutoAimer : public KorvelBehaviour {
public:
    static constexpr int BallHitLayerMask = 4608;
    static constexpr int PocketHitLayerMask = 528896;
    static constexpr int BallLayer = 9;
    static constexpr int AiColliderLayer = 19;
    static constexpr float RaycastDistance = 100.0f;
    static constexpr float HitConeApexAngle = 75.0f;
    static constexpr const char* AiColliderTag = "AiCollider";

    Ref<V2Cue> CueStick;
    Ref<V2CueBall> CueBall;
    Quaternion InitialCueRotation = Quaternion::Identity();
    Quaternion TargetCueRotation = Quaternion::Identity();

    // From the cue each time it is enabled for aiming.
    void CheckAutoAim();
    bool CanApplyAutoAim() const;
    // The candidates the cue ball can reach directly and the rules allow, in list order.
    std::vector<GameObject*> GetHittableBalls(const std::vector<GameObject*>& candidates) const;
    // Ball and pocket pairs within the cut cone, straightest first.
    std::vector<AutoAimTarget> GetTargets(const std::vector<GameObject*>& hittable) const;
    const std::vector<Ref<Transform>>& TargetColliders() const { return mAIColliders; }
    void SetTargetColliders(std::vector<Transform*> colliders);

private:
    void Initialize();
    bool IsAllowedToHit(GameObject* ball) const;
    void GenerateShotCueRotation(GameObject* target);
    void RotateCueToTarget(GameObject* target);

    Ref<V2MatchView> mGameManager;
    std::vector<Ref<Transform>> mAIColliders;
    bool mIsInitialized = false;
};

} // namespace Quendra
