/*
 * Sets the aura's emission rate from the pull-back: 2 to 8 becomes 1 to 7 on this client's turn,
 * and a mirrored 0 becomes 1.
 */
#include "match/corvan_cue_effect.h"

#include "platform/render/particle_system.h"

namespace Quendra {

void CorvanCueEffect::Update() {
    ParticleSystem* aura = Aura.Get();
    if (!GameManager() || !aura) return;
    const bool mine = IsMyTurn();
    const float source = mine ? RigDistance() : MirroredPower();
    // The emission changes only with its source.
    if (source == mLastDistance) return;
    mLastDistance = source;
    aura->EmissionRate = mine ? source - 1 : source * 7 + 1;
}

} // namespace Quendra
