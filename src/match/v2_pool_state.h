#pragma once
#include "match/v2_rule_state.h"

namespace Quendra {

// The state ids of the pocket games with a rack (eight-ball, nine-ball).
enum class V2PoolStateType {
    Start = 0,
    BreakReposition = 1,
    Break = 2,
    Gameplay = 3,
    FaulReposition = 4,
    Gameover = 5,
    GuiUpdate = 6
};

// What the pool games' traits share; each game's V2RuleGame derives from it and sets its own steps.
struct V2PoolGame {
    using StateType = V2PoolStateType;
    static constexpr const char* StateNames[] = {"Start",          "BreakReposition", "Break",    "Gameplay",
                                                 "FaulReposition", "Gameover",        "GuiUpdate"};
    static constexpr StateType AfterStart = StateType::BreakReposition;
    static constexpr bool CanSkip = false;
    // A run-out hands the other player the ball in hand.
    static constexpr bool RunoutGivesBallInHand = true;
};

// The pool state family: ball in hand behind the head string, the break, play, ball in hand after a
// foul, game over and the scoreboard, over the game's rules type.
template <class Rules>
class V2PoolState : public V2RuleState<Rules> {
public:
    using V2RuleState<Rules>::V2RuleState;

    void DisplayFoulMessage(int foul);

protected:
    // Passes the turn when the shot lost it, then marks a turn start as due (break and play states).
    void ExitPassingTurn();
    // The next state after an approved shot: game over, ball in hand after a foul, or play on.
    int NextStateAfterShot(bool isBreak);
};

template <class Rules>
class V2PoolBreakRepositionState : public V2PoolState<Rules> {
public:
    explicit V2PoolBreakRepositionState(V2MatchView* gm) : V2PoolState<Rules>(V2PoolStateType::BreakReposition, gm) {}
    void Enter() override;
    void Update() override { this->RepositionUpdate(); }
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

template <class Rules>
class V2PoolBreakState : public V2PoolState<Rules> {
public:
    explicit V2PoolBreakState(V2MatchView* gm) : V2PoolState<Rules>(V2PoolStateType::Break, gm) {}
    void Enter() override;
    void Exit() override { this->ExitPassingTurn(); }
    void Proceed() override;
    void TurnTimerRunout() override;
};

template <class Rules>
class V2PoolGameplayState : public V2PoolState<Rules> {
public:
    explicit V2PoolGameplayState(V2MatchView* gm) : V2PoolState<Rules>(V2PoolStateType::Gameplay, gm) {}
    void Enter() override;
    void Exit() override { this->ExitPassingTurn(); }
    void Proceed() override;
    void TurnTimerRunout() override;
};

template <class Rules>
class V2PoolFaulRepositionState : public V2PoolState<Rules> {
public:
    explicit V2PoolFaulRepositionState(V2MatchView* gm) : V2PoolState<Rules>(V2PoolStateType::FaulReposition, gm) {}
    void Enter() override;
    void Update() override { this->RepositionUpdate(); }
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

// Global: sets up the game's scoreboard; leaves the sync flags alone.
template <class Rules>
class V2PoolGuiUpdateState : public V2PoolState<Rules> {
public:
    explicit V2PoolGuiUpdateState(V2MatchView* gm) : V2PoolState<Rules>(V2PoolStateType::GuiUpdate, gm) {}
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    void Proceed() override {}
};

} // namespace Quendra
