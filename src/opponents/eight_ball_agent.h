#pragma once
#include "opponents/pocket_agent.h"

namespace Quendra {

// The eight-ball computer opponent; nine-ball shares its ball in hand.
class EightBallAgent : public PocketAgent {
protected:
    void UpdateReposition() override;
    Routine EndRepositionCoroutine() override;
};

} // namespace Quendra
