/*
 * Each accessor returns one event held in a function-local static, built on the first call, so
 * raisers and listeners share the same object without depending on the order in which statics are
 * initialised across source files.
 */
#include "match_interface/tutorial_match_notices.h"

namespace Quendra {

Event<int>& TutorialMatchNotices::PlayerHasTurn() {
    static Event<int> event;
    return event;
}

Event<bool, int>& TutorialMatchNotices::TurnEnded() {
    static Event<bool, int> event;
    return event;
}

Event<>& TutorialMatchNotices::EightBallGroupsAssigned() {
    static Event<> event;
    return event;
}

Event<>& TutorialMatchNotices::OnlyNineBallLeft() {
    static Event<> event;
    return event;
}

Event<int>& TutorialMatchNotices::SnookerRedPocketed() {
    static Event<int> event;
    return event;
}

Event<bool>& TutorialMatchNotices::RewardsPanelOpened() {
    static Event<bool> event;
    return event;
}

} // namespace Quendra
