#pragma once
#include <functional>
#include "platform/core/vector3.h"

namespace Quendra {

// What the match's states ask of the match beyond its commands: the turn records to the peer, the table
// racked again, the pool ball in hand and the computer's turn. The match is the one implementation;
// reached through V2MatchView::Turns(). Main thread only.
class V2MatchTurns {
public:
    virtual void SendTurnStart() = 0;
    virtual void ClientSendSyncTurn() = 0;
    virtual void ApproveSync() = 0;
    virtual void ResetTable() = 0;
    // Ball in hand: behind the head string before a break, anywhere after a foul.
    virtual void StartEightballBreakReposition() = 0;
    virtual void StartEightballFreeReposition() = 0;
    // Snooker ball in hand in the D for the player on turn.
    virtual void StartSnookerReposition() = 0;
    // The ball in hand of this device: the cue ball dropped at the position (a snapshot follows once it
    // rests), and the marker's position mirrored to the peer while it moves.
    virtual void EndReposition(Vector3 position, std::function<void()> callback = {}) = 0;
    virtual void SendRepositionSync(Vector3 position) = 0;
    // The agent plays the shot turn when it is the computer's.
    virtual void BeginAgentTurnIfComputers() = 0;
    // The player may concede from now on (the rules' concede condition was met).
    virtual void GetEnableConcede() = 0;

protected:
    ~V2MatchTurns() = default;
};

} // namespace Quendra
