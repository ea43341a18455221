#pragma once
#include <memory>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

struct ObjectTemplate;
class V2MatchView;
class WebApiConnection;

// One effect of a cue model. By default, once charged, the next strike of the cue ball spawns the hit
// effect at the contact point on the rendered table; special cues override the operations. Without a game
// manager (the lobby's preview) nothing subscribes. Main thread.
class CueStickEffect : public KorvelBehaviour {
public:
    // Scene value: the hit effect's template (none: no hit effect).
    std::shared_ptr<const ObjectTemplate> OnHitEffectPrefab;

    virtual void Initialize(V2MatchView* gameManager);
    virtual void Initialize(WebApiConnection* webApiConnection);
    // Arms the effect for the next strike; each call adds one subscription.
    virtual void Charge();
    virtual void OnHit();

    void SubscribeToEffectEvents();
    void UnsubscribeFromEffectEvents();
    GameObject* LastHitEffect() const { return mLastHitEffect.Get(); }
    V2MatchView* GameManager() const;

protected:
    void OnDestroy() override { UnsubscribeFromEffectEvents(); }
    // Whether it is this client's turn in the match (false without one).
    bool IsMyTurn() const;
    // The cue rig's distance behind the ball on the scale the pull-back effects were tuned on: 2 at rest,
    // 8 at a full pull.
    float RigDistance() const;
    // The opponent's mirrored power bar, 0..1.
    float MirroredPower() const;

    Ref<V2MatchView> mGameManager;
    Ref<GameObject> mLastHitEffect;

private:
    // Drops one subscription (the one whose strike is being handled).
    void UnsubscribeOne();
    std::vector<EventToken> mHitTokens;
};

} // namespace Quendra
