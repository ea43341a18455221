#pragma once
#include "opponents/pocket_agent.h"

namespace Quendra {

// The snooker computer opponent: the rules restrict it to the balls on; it places the cue ball in hand by
// sweeping a line across the D just behind the baulk line.
class SnookerAgent : public PocketAgent {
protected:
    void UpdateReposition() override;
    Routine EndRepositionCoroutine() override;
};

} // namespace Quendra
