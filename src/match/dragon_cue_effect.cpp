#include "match/dragon_cue_effect.h"

#include "match/v2_cue.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_mouse_orbiter.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "platform/render/particle_system.h"

namespace Quendra {

namespace {
float RigDistance(const V2KorvelGameManager& gm) {
    const V2Cue* cue = gm.Cue.Get();
    const V2MouseOrbiter* rig = cue ? cue->CueOrbiter() : nullptr;
    return rig ? rig->Distance : 0.0f;
}
float PowerSync(const V2KorvelGameManager& gm) {
    const IngameUIManager* ui = gm.IngameUIManager.Get();
    const V2PowerController* bar = ui ? ui->PowerController.Get() : nullptr;
    return bar ? bar->PowerSync : 0.0f;
}
} // namespace

void DragonCueEffect::Update() {
    const V2KorvelGameManager* gm = mGameManager.Get();
    ParticleSystem* fire = FireBreath.Get();
    if (!gm || !fire) return;
    fire->StartColor.a = IsMyTurn() ? (RigDistance(*gm) - 2) / 6 : PowerSync(*gm);
}

void CorvanCueEffect::Update() {
    const V2KorvelGameManager* gm = mGameManager.Get();
    ParticleSystem* aura = Aura.Get();
    if (!gm || !aura) return;
    const bool mine = IsMyTurn();
    const float source = mine ? RigDistance(*gm) : PowerSync(*gm);
    if (source == mLastDistance) return;
    mLastDistance = source;
    aura->EmissionRate = mine ? source - 1 : source * 7 + 1;
}

} // namespace Quendra
