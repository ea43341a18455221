/*
 * Ties a cue effect to the strike event of the match's cue and gives derived effects their
 * pull-back and turn readings. Charge subscribes and stores a token, the strike calls OnHit, and
 * OnHit spawns the hit effect and gives one token back. Destruction returns whatever tokens
 * remain. The readings fall back to resting values when the match or its parts are absent.
 */
#include "match/cue_stick_effect.h"

#include <algorithm>

#include "match/ingame_ui_base.h"

#include "match/v2_cue.h"
#include "match/v2_match_view.h"
#include "match/v2_mouse_orbiter.h"
#include "match/v2_player_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

void CueStickEffect::Initialize(V2MatchView* gameManager) { mGameManager = Ref<V2MatchView>(gameManager); }

void CueStickEffect::Initialize(WebApiConnection*) {}

V2MatchView* CueStickEffect::GameManager() const { return mGameManager.Get(); }

void CueStickEffect::Charge() { SubscribeToEffectEvents(); }

void CueStickEffect::SubscribeToEffectEvents() {
    V2MatchView* gm = mGameManager.Get();
    V2Cue* cue = gm ? gm->CueStick() : nullptr;
    if (!cue) return;
    const Ref<CueStickEffect> self(this);
    mHitTokens.push_back(cue->CueBallHit.Add(this, [this, self] {
        // The captured reference is tested at strike time, so the virtual OnHit is not called on
        // an effect that is gone.
        if (self) OnHit();
    }));
}

void CueStickEffect::UnsubscribeFromEffectEvents() {
    V2MatchView* gm = mGameManager.Get();
    V2Cue* cue = gm ? gm->CueStick() : nullptr;
    if (cue)
        for (EventToken token : mHitTokens) cue->CueBallHit.Remove(token);
    // Cleared even when the cue no longer exists, since the tokens have no use without it.
    mHitTokens.clear();
}

void CueStickEffect::UnsubscribeOne() {
    if (mHitTokens.empty()) return;
    V2MatchView* gm = mGameManager.Get();
    if (V2Cue* cue = gm ? gm->CueStick() : nullptr) cue->CueBallHit.Remove(mHitTokens.back());
    mHitTokens.pop_back();
}

bool CueStickEffect::IsMyTurn() const {
    const V2MatchView* gm = mGameManager.Get();
    return gm && gm->Players() && gm->Players()->IsItMyTurn();
}

// Tuned on a cue that rests 2 units behind the ball and pulls back 6 more: our rig's pull-back is brought
// onto that scale, so a full pull reads as the full effect, as the opponent's mirrored power does.
float CueStickEffect::RigDistance() const {
    const V2MatchView* gm = mGameManager.Get();
    const V2Cue* cue = gm ? gm->CueStick() : nullptr;
    const V2MouseOrbiter* rig = cue ? cue->CueOrbiter() : nullptr;
    // Also keeps the division below from running with a zero or negative range.
    if (!rig || cue->MaxDistance <= 0) return 2.0f;
    // With a first distance of 10 and a MaxDistance of 4, a rig at 12 is half pulled and gives 2 +
    // 6 * 0.5 = 5.
    return 2.0f + 6.0f * std::clamp((rig->Distance - rig->FirstDistance()) / cue->MaxDistance, 0.0f, 1.0f);
}

float CueStickEffect::MirroredPower() const {
    const V2MatchView* gm = mGameManager.Get();
    const IMatchHitPanel* ui = gm ? gm->UI() : nullptr;
    return ui ? ui->MirroredPower() : 0.0f;
}

void CueStickEffect::OnHit() {
    // At most one hit effect per cue effect exists at a time; a new strike removes the previous
    // one.
    if (GameObject* old = mLastHitEffect.Get()) Object::Destroy(old);
    mLastHitEffect = Ref<GameObject>();
    // Spawned where the template sits on the effect, then moved along the cue onto the contact point.
    if (GameObject* effect =
            OnHitEffectPrefab ? Object::Instantiate(*OnHitEffectPrefab, transform(), false) : nullptr) {
        mLastHitEffect = Ref<GameObject>(effect);
        Transform* t = effect->GetTransform();
        const V2MatchView* gm = mGameManager.Get();
        const V2CueBall* ball = gm ? gm->CueBall() : nullptr;
        const Transform* rendered = ball ? ball->RendererTransform() : nullptr;
        const V2Cue* cue = gm ? gm->CueStick() : nullptr;
        const V2MouseOrbiter* rig = cue ? cue->CueOrbiter() : nullptr;
        if (rendered && rig) {
            const Vector3 toBall = (rendered->Position() - transform()->Position()).Normalized();
            // The rig's distance is in table units, so it is scaled to the rendered table before
            // the move.
            t->SetPosition(t->Position() + toBall * rig->Distance * gm->RenderScaleMultiplier());
        }
        // Moved to the root with its world position kept, so later movement of the cue does not
        // drag it along.
        t->SetParent(transform()->Root(), true);
        effect->SetActive(true);
    }
    // Reached with or without a template, so a charge is used up by the strike either way.
    UnsubscribeOne();
}

} // namespace Quendra
