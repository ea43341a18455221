#pragma once
#include "match/v2_rule_state.h"
#include "platform/core/event.h"

namespace Quendra {

class V2CaromRules;
class V2MatchView;

// Carom and three-cushion in the rules state family: a run-out loses the turn, and a ball off the table
// puts the balls back on their spots for a new break.
template <>
struct V2RuleGame<V2CaromRules> {
    enum class StateType { Start = 0, Break = 1, Gameplay = 2, Gameover = 3, GuiUpdate = 4 };
    static constexpr const char* StateNames[] = {"Start", "Break", "Gameplay", "Gameover", "GuiUpdate"};
    static constexpr StateType AfterStart = StateType::Break;
    static constexpr bool CanSkip = false;
    static constexpr const char* SkipWarning = "Can't nts in Carom";
    static constexpr bool LogsSteps = true;
    static constexpr bool WarnsTurnMismatch = true;
    static constexpr bool QuietNotices = true;
    static constexpr bool RunoutGivesBallInHand = false;

    static bool TableReady(const V2MatchView&) { return true; }
    // Who breaks, and the points to win.
    static void OpeningMessage(V2MatchView& gm);
    static void SettleResult(V2MatchView& gm, V2CaromRules* rules);
};

extern template class V2RuleState<V2CaromRules>;

// Base of the carom and three-cushion states: the foul message, and the cue on the ball of the player
// on turn.
class V2CaromState : public V2RuleState<V2CaromRules> {
public:
    using V2RuleState::V2RuleState;

    void DisplayFoulMessage(int foul);
    // The cue aims with the current player's ball and the cue camera circles it.
    void SetCorrectCueTarget();

protected:
    // The shot's turn start: rules, cue and its target (break and play states).
    void BeginShotTurn(bool isBreak);
    // Passes the turn when the shot lost it.
    void ExitPassingTurn();
    // After an approved shot: game over, the balls back on their spots after a ball left the table, or play
    // on.
    void ProceedAfterShot();
};

// 0: who breaks; waits for the opening snapshot to be approved.
using V2CaromStartState = V2RuleStartState<V2CaromState>;
extern template class V2RuleStartState<V2CaromState>;

// The opening break, and again after a ball left the table.
class V2CaromBreakState : public V2CaromState {
public:
    explicit V2CaromBreakState(V2MatchView* gm) : V2CaromState(StateType::Break, gm) {}
    void Enter() override;
    void Exit() override { ExitPassingTurn(); }
    void Proceed() override { ProceedAfterShot(); }
    void TurnTimerRunout() override;

private:
    bool mFirstBreak = true;
};

class V2CaromGameplayState : public V2CaromState {
public:
    explicit V2CaromGameplayState(V2MatchView* gm) : V2CaromState(StateType::Gameplay, gm) {}
    void Enter() override;
    void Exit() override { ExitPassingTurn(); }
    void Proceed() override { ProceedAfterShot(); }
    void TurnTimerRunout() override;
};

// 3: game over.
using V2CaromGameoverState = V2RuleGameoverState<V2CaromState>;
extern template class V2RuleGameoverState<V2CaromState>;

// Global: keeps each player's series (points of the current inning) and innings played, and shows them
// with the scores and averages on the scoreboard.
class V2CaromGuiUpdateState : public V2CaromState {
public:
    explicit V2CaromGuiUpdateState(V2MatchView* gm);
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
