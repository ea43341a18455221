/*
 * Steps the turn synchronisation from request to rest to approval and back to Idle. Over is final:
 * Reset, Request and RestoreSent leave it alone.
 */
#include "match/v2_turn_sync.h"

namespace Quendra {

void V2TurnSync::Reset() {
    if (mPhase != Phase::Over) mPhase = Phase::Idle;
}

void V2TurnSync::Request() {
    if (mPhase != Phase::Over) mPhase = Phase::AwaitingRest;
}

void V2TurnSync::RestoreSent(bool sent) {
    if (mPhase == Phase::Over) return;
    // A sent snapshot forces the wait for approval from any other phase, while an unsent one
    // cancels only that wait and keeps a pending request for rest.
    if (sent) mPhase = Phase::AwaitingApproval;
    else if (mPhase == Phase::AwaitingApproval) mPhase = Phase::Idle;
}

V2TurnSync::Action V2TurnSync::Update(bool ballsResting, bool approved, const std::function<void()>& send) {
    switch (mPhase) {
    case Phase::AwaitingRest:
        if (!ballsResting) return Action::None;
        if (send) send();
        mPhase = Phase::AwaitingApproval;
        return Action::SnapshotDue;
    case Phase::AwaitingApproval:
        if (!approved) return Action::None;
        mPhase = Phase::Idle;
        return Action::Proceed;
    case Phase::Idle:
    case Phase::Over: return Action::None;
    }
    return Action::None;
}

} // namespace Quendra
