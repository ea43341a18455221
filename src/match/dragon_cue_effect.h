#pragma once
#include "match/cue_stick_effect.h"

namespace Quendra {

class ParticleSystem;

// A fire along the cue whose opacity follows the pull-back: the cue rig's distance on this client's turn,
// the mirrored power of the opponent's bar otherwise. Main thread.
class DragonCueEffect : public CueStickEffect {
public:
    Ref<ParticleSystem> FireBreath;

protected:
    void Update() override;
};

} // namespace Quendra
