#pragma once
#include "match/cue_stick_effect.h"

namespace Quendra {

class ParticleSystem;

// A particle aura whose emission follows the pull-back: the cue rig's distance on this client's turn, the
// mirrored power of the opponent's bar otherwise. Main thread.
class CorvanCueEffect : public CueStickEffect {
public:
    Ref<ParticleSystem> Aura;

protected:
    void Update() override;

private:
    float mLastDistance = -1.0f;
};

} // namespace Quendra
