#pragma once
#include "match/v2_i_state.h"

namespace Quendra {

class V2KorvelGameManager;
class V2NineBallRules;
class V2StateManager;

// Base of the nine-ball states: the turn loop (the record goes out once the balls and a 9 to be put
// back rest, the state proceeds once it is approved) and the turn messages. Made by the orchestrator
// for a nine-ball match. Main thread only.
class V2NineBallState : public V2IState {
public:
    enum class StateType {
        Start = 0,
        BreakReposition = 1,
        Break = 2,
        Gameplay = 3,
        FaulReposition = 4,
        Gameover = 5,
        GuiUpdate = 6
    };

    V2NineBallState(StateType type, V2KorvelGameManager* gameManager);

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

    void DisplayTimerRunoutMessage();
    void DisplayFoulMessage(int foul);
    const char* Name() const;

protected:
    // The ball-in-hand step: proceeds as soon as the placed cue ball and a 9 to be put back rest.
    void RepositionUpdate();
    // Passes the turn when the shot lost it, then marks a turn start as due (break and play states).
    void ExitPassingTurn();
    // The next state after an approved shot: game over, ball in hand after a foul, or play on.
    int NextStateAfterShot();

    StateType mStateType;
    V2StateManager* mStateManager = nullptr;
    V2KorvelGameManager* mGameManager = nullptr;
    V2NineBallRules* mNineBallRules = nullptr;
};

// The nine-ball states; each overrides what its turn step needs.
class V2NineBallStartState : public V2NineBallState {
public:
    explicit V2NineBallStartState(V2KorvelGameManager* gm) : V2NineBallState(StateType::Start, gm) {}
    void Enter() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

class V2NineBallBreakRepositionState : public V2NineBallState {
public:
    explicit V2NineBallBreakRepositionState(V2KorvelGameManager* gm)
        : V2NineBallState(StateType::BreakReposition, gm) {}
    void Enter() override;
    void Update() override { RepositionUpdate(); }
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

class V2NineBallBreakState : public V2NineBallState {
public:
    explicit V2NineBallBreakState(V2KorvelGameManager* gm) : V2NineBallState(StateType::Break, gm) {}
    void Enter() override;
    void Exit() override { ExitPassingTurn(); }
    void Proceed() override;
    void TurnTimerRunout() override;
};

class V2NineBallGameplayState : public V2NineBallState {
public:
    explicit V2NineBallGameplayState(V2KorvelGameManager* gm) : V2NineBallState(StateType::Gameplay, gm) {}
    void Enter() override;
    void Exit() override { ExitPassingTurn(); }
    void Proceed() override;
    void TurnTimerRunout() override;
};

class V2NineBallFaulRepositionState : public V2NineBallState {
public:
    explicit V2NineBallFaulRepositionState(V2KorvelGameManager* gm) : V2NineBallState(StateType::FaulReposition, gm) {}
    void Enter() override;
    void Update() override { RepositionUpdate(); }
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

class V2NineBallGameoverState : public V2NineBallState {
public:
    explicit V2NineBallGameoverState(V2KorvelGameManager* gm) : V2NineBallState(StateType::Gameover, gm) {}
    void Enter() override;
    void Update() override {}
    void Proceed() override { V2NineBallState::Proceed(); }
    void TurnTimerRunout() override;
};

// Global: sets up the nine-ball scoreboard.
class V2NineBallGuiUpdateState : public V2NineBallState {
public:
    explicit V2NineBallGuiUpdateState(V2KorvelGameManager* gm) : V2NineBallState(StateType::GuiUpdate, gm) {}
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    void Proceed() override {}
};

} // namespace Quendra
