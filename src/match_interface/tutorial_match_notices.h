#pragma once
#include "platform/core/event.h"

namespace Quendra {

// The moments of a match that the tutorial's hint texts follow, raised by the turn banners, the
// scoreboards and the rewards panel. The tutorial controller listens; nothing else needs to. Main thread.
struct TutorialMatchNotices {
    // A turn of this device's player starts (every turn in a hot-seat match), with the count of those turns.
    static Event<int>& PlayerHasTurn();
    // A turn ends: on the left side or not, with the state machine's turn number.
    static Event<bool, int>& TurnEnded();
    static Event<>& EightBallGroupsAssigned();
    // Eight balls are down and the 9 is not among them.
    static Event<>& OnlyNineBallLeft();
    // A red went down, with the reds pocketed so far.
    static Event<int>& SnookerRedPocketed();
    // The match rewards panel opened, with whether this player won.
    static Event<bool>& RewardsPanelOpened();
};

} // namespace Quendra
