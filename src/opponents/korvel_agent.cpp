/*
 * Binds a computer opponent to the running match and gives the game types their common tools: the
 * rule checks, the random draws, the list of balls in play and the cue pose. Initialize must run
 * first, since the other methods work from the references it finds. Without a match they fall back
 * to harmless answers such as false or an empty list.
 */
#include "opponents/korvel_agent.h"

#include "frame/log/logger.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match_interface/v2_power_controller.h"
#include "platform/core/quaternion.h"
#include "platform/core/random.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "records/realtime/cue_sync_data.h"
#include "table/v2_ball.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "match/v2_mouse_orbiter.h"

namespace Quendra {

// The order matters: the stats take their cast radius from the cue ball and the table length from
// the target colliders, so both must be found before InitializeStats runs.
void KorvelAgent::Initialize(const KorvelAgentStats& stats, V2KorvelPlayer* player) {
    Player = player;
    InitializeReferences();
    InitializeAIColliders();
    InitializeStats(stats);
    ResetAgentParameters();
}

void KorvelAgent::InitializeReferences() {
    if (const GameObject* object = GameObject::Find("V2KorvelGameManager"))
        if (auto* gm = object->GetComponent<V2MatchView>()) mGameManager = Ref<V2MatchView>(gm);
    V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    CueStick = gm->CueStick();
    CueBall = Ref<V2CueBall>(CueStick ? CueStick->TheCueBall() : gm->CueBall());
    // The cue's own ball is preferred; the match's ball fills in when the cue has none.
    if (!CueBall) CueBall = gm->CueBall();
}

void KorvelAgent::InitializeAIColliders() {
    V2MatchView* gm = mGameManager.Get();
    GameObject* root = gm ? gm->ActiveAIColliders() : nullptr;
    if (!root) return;
    mAIColliderRoot = Ref<GameObject>(root);
    mAIColliders.clear();
    Transform* t = root->GetTransform();
    // Child order is kept, because InitializeStats measures between the entries at 0 and 2.
    for (int i = 0; i < t->ChildCount(); ++i) mAIColliders.emplace_back(t->GetChild(i));
}

void KorvelAgent::InitializeStats(const KorvelAgentStats& stats) {
    AgentStats = stats;
    // Replaces the radius passed in, so that casts sweep the width of the real ball; without a cue
    // ball the passed value stays.
    if (V2CueBall* cue = CueBall.Get()) AgentStats.SphereCastRadius = cue->GetRadius();
    const Transform* a = mAIColliders.size() > 2 ? mAIColliders[0].Get() : nullptr;
    const Transform* b = mAIColliders.size() > 2 ? mAIColliders[2].Get() : nullptr;
    // Zero stands for an unknown length when there are fewer than three colliders; PocketAgent
    // tests for it before dividing.
    mMaxDistanceOnTable = a && b ? Vector3::Distance(a->Position(), b->Position()) : 0.0f;
    mMaxPowerPercentage = V2PowerController::GetPowerPercentageFromStat(Player ? Player->PlayerItemStatData.Power : 0);
}

// Clears what belongs to one shot, including the hit point, so spin from the last shot does not
// carry over. The maximum power and table length stay.
void KorvelAgent::ResetAgentParameters() {
    mAimDirectionChangedCounter = 0;
    LastGeneratedShot = AgentShotStats{};
    mFinalPowerPercentage = mCurrentPowerPercentage = 0.0f;
    mHitForcePosition = Vector3{};
}

void KorvelAgent::BeginNormalTurn() { StartCoroutine(BeginNormalTurnCoroutine()); }

void KorvelAgent::Shoot() { StartCoroutine(ShootCoroutine()); }

Routine KorvelAgent::BeginNormalTurnCoroutine() { co_return; }

Routine KorvelAgent::ShootCoroutine() { co_return; }

bool KorvelAgent::IsAllowedToHit(GameObject* ball) const {
    const V2MatchView* gm = mGameManager.Get();
    if (!gm) return false;
    // These kinds are answered before the rules are looked at, so they allow a hit even when the
    // match has no rules object.
    if (gm->Is(V2MatchKind::Practice) || gm->Is(V2MatchKind::SoloChallenge) || gm->Is(V2MatchKind::Tutorial))
        return true;
    return gm->Rules() && gm->Rules()->CanHitBall(ball);
}

// Without rules this is false, which makes the shot draw its normal power.
bool KorvelAgent::IsBreakShot() const {
    const V2MatchView* gm = mGameManager.Get();
    return gm && gm->Rules() && gm->Rules()->IsBreakShot();
}

float KorvelAgent::GetRandomActionDelay() {
    return Rng().Range(AgentStats.ActionDelayInterval[0], AgentStats.ActionDelayInterval[1]);
}

Random& KorvelAgent::Rng() const { return mRandom ? *mRandom : Random::Shared(); }

std::vector<GameObject*> KorvelAgent::LiveBalls() const {
    std::vector<GameObject*> balls;
    if (const V2MatchView* gm = mGameManager.Get())
        for (const auto& b : gm->Balls())
            if (const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr;
                ball && ball->State() == BallState::OnTable)
                balls.push_back(b.Get());
    return balls;
}

// The offset is a rotated (0, 0, -distance), so the cue keeps its distance from the ball's centre
// at whatever yaw. The pose goes out through the match commands, along with the current hit point,
// instead of moving the cue directly.
void KorvelAgent::PoseCue(float yaw, float power) {
    V2MatchView* gm = mGameManager.Get();
    const V2Cue* cue = CueStick.Get();
    const V2CueBall* ball = CueBall.Get();
    if (!gm || !cue || !ball) return;
    const Quaternion rotation = Quaternion::Euler(cue->DefaultHeightLimit, yaw, 0.0f);
    const V2MouseOrbiter* rig = cue->CueOrbiter();
    const float distance = rig ? rig->Distance : 0.0f;
    const Vector3 position = ball->GetTransform()->Position() + rotation * Vector3{0.0f, 0.0f, -distance};
    gm->Commands().ApplyCueSync(
        QuendraNetwork::CueSyncData(position, rotation, power, {mHitForcePosition.x, mHitForcePosition.y}));
}

} // namespace Quendra
