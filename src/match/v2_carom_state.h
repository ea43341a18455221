#pragma once
#include "match/v2_i_state.h"
#include "platform/core/event.h"

namespace Quendra {

class V2CaromRules;
class V2KorvelGameManager;
class V2StateManager;

// Base of the carom and three-cushion states: the turn loop, run-outs and messages, and the cue on the
// ball of the player on turn. Made by the orchestrator for those matches. Main thread only.
class V2CaromState : public V2IState {
public:
    enum class StateType { Start = 0, Break = 1, Gameplay = 2, Gameover = 3, GuiUpdate = 4 };

    V2CaromState(StateType type, V2KorvelGameManager* gameManager);

    int ID() const override { return static_cast<int>(mStateType); }
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void NotifyTurnTimerRunout(int turnNumber) override;
    void NotifyTurnSkipped(int turnNumber) final;
    void NotifyTurnChanged(bool isMyTurn, bool isHotseat) final;
    virtual void TurnTimerRunout();
    virtual void DisplayWhoseTurnMessage(bool isMyTurn, bool isHotseat);

    void DisplayFoulMessage(int foul);
    // The cue aims with the current player's ball and the cue camera circles it.
    void SetCorrectCueTarget();
    const char* Name() const;

protected:
    // The shot's turn start: rules, cue and its target (break and play states).
    void BeginShotTurn(bool isBreak);
    // Passes the turn when the shot lost it.
    void ExitPassingTurn();
    // After an approved shot: game over, the balls back on their spots after a ball left the table, or play
    // on.
    void ProceedAfterShot();

    StateType mStateType;
    V2StateManager* mStateManager = nullptr;
    V2KorvelGameManager* mGameManager = nullptr;
    V2CaromRules* mCaromRules = nullptr;
};

class V2CaromStartState : public V2CaromState {
public:
    explicit V2CaromStartState(V2KorvelGameManager* gm) : V2CaromState(StateType::Start, gm) {}
    void Enter() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

// The opening break, and again after a ball left the table.
class V2CaromBreakState : public V2CaromState {
public:
    explicit V2CaromBreakState(V2KorvelGameManager* gm) : V2CaromState(StateType::Break, gm) {}
    void Enter() override;
    void Exit() override { ExitPassingTurn(); }
    void Proceed() override { ProceedAfterShot(); }
    void TurnTimerRunout() override;

private:
    bool mFirstBreak = true;
};

class V2CaromGameplayState : public V2CaromState {
public:
    explicit V2CaromGameplayState(V2KorvelGameManager* gm) : V2CaromState(StateType::Gameplay, gm) {}
    void Enter() override;
    void Exit() override { ExitPassingTurn(); }
    void Proceed() override { ProceedAfterShot(); }
    void TurnTimerRunout() override;
};

class V2CaromGameoverState : public V2CaromState {
public:
    explicit V2CaromGameoverState(V2KorvelGameManager* gm) : V2CaromState(StateType::Gameover, gm) {}
    void Enter() override;
    void Update() override {}
    void TurnTimerRunout() override;
};

// Global: keeps each player's series (points of the current inning) and innings played, and shows them
// with the scores and averages on the scoreboard.
class V2CaromGuiUpdateState : public V2CaromState {
public:
    explicit V2CaromGuiUpdateState(V2KorvelGameManager* gm);
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    void Proceed() override {}
    void ScoreUpdated();
    void TurnPassed();

private:
    // This client's player on the left.
    void RefreshScoreboard(bool leftPlayerTurn);

    EventScope mRuleEvents;
};

} // namespace Quendra
