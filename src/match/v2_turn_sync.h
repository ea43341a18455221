#pragma once
#include <cstdint>
#include <functional>

namespace Quendra {

// The turn synchronisation every match state runs: a shot or a placement asks for a snapshot; once the
// balls rest the snapshot is due (sent to the peer where there is one); once the snapshot is approved
// the state proceeds. One explicit machine so the states of every game and mode share one loop. Plain
// value, no engine; the states feed it the rest and approval flags once per frame.
class V2TurnSync {
public:
    enum class Phase : std::uint8_t {
        Idle,             // nothing asked
        AwaitingRest,     // a shot or placement is under way; the snapshot waits for the balls to rest
        AwaitingApproval, // the snapshot is out; the state proceeds on approval
        Over,             // the match ended; nothing is asked or approved any more
    };
    enum class Action : std::uint8_t {
        None,
        SnapshotDue, // the balls rest: the state sends (or takes) the snapshot now
        Proceed,     // the snapshot is approved: the state moves on
    };

    // A state entered or left: whatever was asked is forgotten (not after the match ended).
    void Reset();
    // A shot or a placement was applied; a new request replaces a snapshot still waiting for approval.
    void Request();
    // The match ended.
    void MatchOver() { mPhase = Phase::Over; }
    // One frame of the loop; at most one step per call, so an approval seen in the frame of the
    // snapshot only counts from the next frame. `send` runs when the snapshot is due, before it counts
    // as out (a record built inside it still says not sent).
    Action Update(bool ballsResting, bool approved, const std::function<void()>& send = {});

    Phase CurrentPhase() const { return mPhase; }
    bool IsRequested() const { return mPhase == Phase::AwaitingRest; }
    bool IsSnapshotSent() const { return mPhase == Phase::AwaitingApproval; }
    // A peer's reset names whether its snapshot was out.
    void RestoreSent(bool sent);

private:
    Phase mPhase = Phase::Idle;
};

} // namespace Quendra
