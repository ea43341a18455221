/*
 * Passes setup and charging from a cue model on to its effects, skipping references that are
 * empty.
 */
#include "match/cue_stick_model.h"

#include "match/cue_stick_effect.h"
#include "platform/engine/game_object.h"

namespace Quendra {

void CueStickModel::Initialize(V2MatchView* gameManager) {
    // The model is already inactive when its effects receive the match.
    gameObject()->SetActive(false);
    for (const Ref<CueStickEffect>& effect : CueStickEffects)
        if (CueStickEffect* e = effect.Get()) e->Initialize(gameManager);
}

void CueStickModel::ChargeEffects() {
    for (const Ref<CueStickEffect>& effect : CueStickEffects)
        if (CueStickEffect* e = effect.Get()) e->Charge();
}

} // namespace Quendra
