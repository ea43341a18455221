#pragma once

namespace Quendra {

// One state of a match's state machine. States are created by the orchestrator and held by the
// V2StateManager of the match; they live as long as the match scene. Main thread only.
class V2IState {
public:
    virtual ~V2IState() = default;
    // The id of the state, unique within one state machine.
    virtual int ID() const = 0;
    // The state becomes current.
    virtual void Enter() = 0;
    // Once per frame while current (every frame for a global state).
    virtual void Update() = 0;
    // The state stops being current.
    virtual void Exit() = 0;
    // The turn record of the state was approved; move on.
    virtual void Proceed() = 0;
    // The turn timer of the given turn ran out.
    virtual void NotifyTurnTimerRunout(int turnNumber) = 0;
    // The given turn was skipped.
    virtual void NotifyTurnSkipped(int turnNumber) = 0;
    // The turn passed to the other player.
    virtual void NotifyTurnChanged(bool isMyTurn, bool isHotseat) = 0;
};

} // namespace Quendra
