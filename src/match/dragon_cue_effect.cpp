/*
 * Sets the fire's alpha every frame; on this client's turn, rig distances 2 to 8 give 0 to 1.
 */
#include "match/dragon_cue_effect.h"

#include "platform/render/particle_system.h"

namespace Quendra {

void DragonCueEffect::Update() {
    ParticleSystem* fire = FireBreath.Get();
    if (!GameManager() || !fire) return;
    fire->StartColor.a = IsMyTurn() ? (RigDistance() - 2) / 6 : MirroredPower();
}

} // namespace Quendra
