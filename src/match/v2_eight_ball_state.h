#pragma once
#include <string>
#include "match/v2_i_state.h"

namespace Quendra {

class V2EightBallRules;
class V2KorvelGameManager;
class V2StateManager;

// Base of the eight-ball states: the shared turn loop (send the turn record once the balls rest,
// proceed once it is approved) and the turn messages. Made by the orchestrator for an eight-ball match
// and held by its state machine. Main thread only.
class V2EightBallState : public V2IState {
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

    V2EightBallState(StateType type, V2KorvelGameManager* gameManager);

    int ID() const override { return static_cast<int>(mStateType); }
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override {}
    void NotifyTurnTimerRunout(int turnNumber) override;
    void NotifyTurnSkipped(int turnNumber) final;
    void NotifyTurnChanged(bool isMyTurn, bool isHotseat) final;
    virtual void TurnTimerRunout();
    virtual void DisplayWhoseTurnMessage(bool isMyTurn, bool isHotseat);

    void DisplayTimerRunoutMessage();
    void DisplayFoulMessage(int foul);
    // A shot that lost the frame names why: its foul, or the 8 down before the shooter's group.
    void DisplayLossMessage();
    void EnableCueForThisPlayer();
    void DisableCue();

protected:
    // The header of a foul, as this device's player or the opponent committed it; empty for no foul.
    std::string FoulHeader(int foul, bool own) const;
    // The ball-in-hand step of the two ball-in-hand states.
    void RepositionUpdate();
    // Passes the turn when the shot lost it, then marks a turn start as due (break and play states).
    void ExitPassingTurn();
    // The next state after an approved shot: game over, ball in hand after a foul, or play on.
    int NextStateAfterShot(bool isBreak);

    StateType mStateType;
    V2StateManager* mStateManager = nullptr;
    V2KorvelGameManager* mGameManager = nullptr;
    V2EightBallRules* mEightballRules = nullptr;
};

} // namespace Quendra
