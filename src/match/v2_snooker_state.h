#pragma once
#include "match/v2_i_state.h"
#include "platform/core/event.h"

namespace Quendra {

class V2KorvelGameManager;
class V2SnookerBall;
class V2SnookerRules;
class V2StateManager;

// Base of the snooker states: the turn loop (the record goes out once every ball rests and no colour
// waits to go back, the state proceeds once it is approved), run-outs, skips and their messages. Made
// by the orchestrator for a snooker match. Main thread only.
class V2SnookerState : public V2IState {
public:
    enum class StateType { Start = 0, Reposition = 1, Gameplay = 2, Gameover = 3, GuiUpdate = 4 };

    V2SnookerState(StateType type, V2KorvelGameManager* gameManager);

    int ID() const override { return static_cast<int>(mStateType); }
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override {}
    void NotifyTurnTimerRunout(int turnNumber) override;
    void NotifyTurnSkipped(int turnNumber) override;
    void NotifyTurnChanged(bool isMyTurn, bool isHotseat) final;
    virtual void TurnTimerRunout();
    virtual void TurnSkipped();
    virtual void DisplayWhoseTurnMessage(bool isMyTurn, bool isHotseat);

    void DisplayFoulMessage(int foul, int penalty);
    // Offers the skip control to a local player after the other's foul.
    void TrySkipTurn();
    void DisableSkipTurn();

protected:
    StateType mStateType;
    V2StateManager* mStateManager = nullptr;
    V2KorvelGameManager* mGameManager = nullptr;
    V2SnookerRules* mSnookerRules = nullptr;
};

class V2SnookerStartState : public V2SnookerState {
public:
    explicit V2SnookerStartState(V2KorvelGameManager* gm) : V2SnookerState(StateType::Start, gm) {}
    void Enter() override;
    void Proceed() override;
    void TurnTimerRunout() override;
    void TurnSkipped() override;
};

// Cue ball in hand inside the D.
class V2SnookerRepositionState : public V2SnookerState {
public:
    explicit V2SnookerRepositionState(V2KorvelGameManager* gm) : V2SnookerState(StateType::Reposition, gm) {}
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
    void TurnSkipped() override;
};

class V2SnookerGameplayState : public V2SnookerState {
public:
    explicit V2SnookerGameplayState(V2KorvelGameManager* gm) : V2SnookerState(StateType::Gameplay, gm) {}
    void Enter() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
    void TurnSkipped() override;
};

class V2SnookerGameoverState : public V2SnookerState {
public:
    explicit V2SnookerGameoverState(V2KorvelGameManager* gm) : V2SnookerState(StateType::Gameover, gm) {}
    void Enter() override;
    void Update() override {}
    void TurnTimerRunout() override;
    void TurnSkipped() override;
};

// Global: keeps each player's break (the points of the current visit) as the scores change.
class V2SnookerGuiUpdateState : public V2SnookerState {
public:
    explicit V2SnookerGuiUpdateState(V2KorvelGameManager* gm);
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    void ScoreUpdated(V2SnookerBall* lastSpottedBall, int point);
    void TurnPassed();

private:
    // This client's player on the left.
    void RefreshScoreboard(bool leftPlayerTurn);

    EventScope mRuleEvents;
};

} // namespace Quendra
