#pragma once
#include "match/v2_rule_state.h"
#include "platform/core/event.h"

namespace Quendra {

class V2MatchView;
class V2SnookerBall;
class V2SnookerRules;

// Snooker in the rules state family: the turn loop also waits for a colour to go back, a player may
// skip the turn the other's foul left him, and a run-out loses the turn.
template <>
struct V2RuleGame<V2SnookerRules> {
    enum class StateType { Start = 0, Reposition = 1, Gameplay = 2, Gameover = 3, GuiUpdate = 4 };
    static constexpr const char* StateNames[] = {"Start", "Reposition", "Gameplay", "Gameover", "GuiUpdate"};
    static constexpr StateType AfterStart = StateType::Reposition;
    static constexpr bool CanSkip = true;
    static constexpr const char* SkipWarning = "";
    static constexpr bool LogsSteps = false;
    static constexpr bool WarnsTurnMismatch = true;
    static constexpr bool QuietNotices = false;
    static constexpr bool RunoutGivesBallInHand = false;

    // No colour waits to go back on its spot.
    static bool TableReady(const V2MatchView& gm);
    // The break message.
    static void OpeningMessage(V2MatchView& gm);
    static void SettleResult(V2MatchView& gm, V2SnookerRules* rules);
};

extern template class V2RuleState<V2SnookerRules>;

// Base of the snooker states: run-outs and skips, the skip control and the foul message.
class V2SnookerState : public V2RuleState<V2SnookerRules> {
public:
    using V2RuleState::V2RuleState;

    void TurnTimerRunout() override;
    void TurnSkipped() override;

    void DisplayFoulMessage(int foul, int penalty);
    // Offers the skip control to a local player after the other's foul.
    void TrySkipTurn();
    void DisableSkipTurn();
};

// 0: the break message; waits for the opening snapshot to be approved.
using V2SnookerStartState = V2RuleStartState<V2SnookerState>;
extern template class V2RuleStartState<V2SnookerState>;

// Cue ball in hand inside the D.
class V2SnookerRepositionState : public V2SnookerState {
public:
    explicit V2SnookerRepositionState(V2MatchView* gm) : V2SnookerState(StateType::Reposition, gm) {}
    void Enter() override;
    void Update() override { RepositionUpdate(); }
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
    void TurnSkipped() override;
};

class V2SnookerGameplayState : public V2SnookerState {
public:
    explicit V2SnookerGameplayState(V2MatchView* gm) : V2SnookerState(StateType::Gameplay, gm) {}
    void Enter() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
    void TurnSkipped() override;
};

// 3: the end of the frame.
using V2SnookerGameoverState = V2RuleGameoverState<V2SnookerState>;
extern template class V2RuleGameoverState<V2SnookerState>;

// Global: keeps each player's break (the points of the current visit) as the scores change.
class V2SnookerGuiUpdateState : public V2SnookerState {
public:
    explicit V2SnookerGuiUpdateState(V2MatchView* gm);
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
