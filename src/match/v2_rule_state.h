#pragma once
#include "match/v2_i_state.h"

namespace Quendra {

class V2MatchView;
class V2StateManager;

// What a rules game brings to its state family: its state ids and names, which log lines it writes, and
// the few steps of its own (the opening message, the result at game over). Specialised once per rules
// type next to that game's states.
template <class Rules>
struct V2RuleGame;

// The state family of a rules game, over its rules type: the shared turn loop (the snapshot goes out once
// the balls rest and the game's table is ready, the state proceeds once it is approved), the run-out and
// skip notices, the turn messages and the passing of a lost turn. States are made by the orchestrator
// and held by its state machine; they live as long as the match scene. Main thread only. The members are
// defined once, for the rules games of the match, in v2_rule_state.cpp.
template <class Rules>
class V2RuleState : public V2IState {
public:
    using RulesType = Rules;
    using Game = V2RuleGame<Rules>;
    using StateType = typename Game::StateType;

    V2RuleState(StateType type, V2MatchView* gameManager);

    int ID() const override { return static_cast<int>(mStateType); }
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void NotifyTurnTimerRunout(int turnNumber) override;
    void NotifyTurnSkipped(int turnNumber) override;
    void NotifyTurnChanged(bool isMyTurn, bool isHotseat) final;
    virtual void TurnTimerRunout();
    // Only reached in a game that lets a player skip; nothing by default.
    virtual void TurnSkipped() {}
    virtual void DisplayWhoseTurnMessage(bool isMyTurn, bool isHotseat);

    void DisplayTimerRunoutMessage();
    void EnableCueForThisPlayer();
    void DisableCue();
    // The member name of the state type ("Start", "Gameplay", ...).
    const char* Name() const;

protected:
    // The ball-in-hand step: the placement is its own record, approved as soon as it rests.
    void RepositionUpdate();
    // Passes the turn when the shot lost it.
    void PassTurnIfLost();

    StateType mStateType;
    V2StateManager* mStateManager = nullptr;
    V2MatchView* mGameManager = nullptr;
    // The orchestrator's rules object when it is of this game's class, else none.
    Rules* mRules = nullptr;
};

// State 0 of every rules game, over the game's state family: waits for the opening snapshot to be
// approved, then hands over to the first turn state.
template <class Family>
class V2RuleStartState : public Family {
public:
    explicit V2RuleStartState(V2MatchView* gameManager) : Family(Family::StateType::Start, gameManager) {}
    void Enter() override;
    void Proceed() override;
    void TurnTimerRunout() override;
    void TurnSkipped() override;
};

// The game-over state of every rules game: the cue goes, and once per match the result is settled and
// reported (unless the server's came first).
template <class Family>
class V2RuleGameoverState : public Family {
public:
    explicit V2RuleGameoverState(V2MatchView* gameManager) : Family(Family::StateType::Gameover, gameManager) {}
    void Enter() override;
    void Update() override {}
    void Proceed() override;
    void TurnTimerRunout() override;
    void TurnSkipped() override;
};

} // namespace Quendra
