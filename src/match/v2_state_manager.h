#pragma once
#include <map>
#include <memory>
#include <vector>
#include "match/v2_turn_sync.h"
#include "records/web/game_type.h"

namespace Quendra {

class V2IState;

// The state machine of one match: the states by id, the global states updated beside the current one,
// and the turn synchronisation and flags the states share. Owned by V2KorvelGameManager for the life of the match scene.
// Main thread only.
class V2StateManager {
public:
    V2StateManager() = default;

    // Adds a state under its ID; a second state under the same id is refused (false, logged).
    bool AddState(std::shared_ptr<V2IState> state);
    // Adds a global state under its ID; kept in insertion order.
    bool AddGlobalState(std::shared_ptr<V2IState> state);
    // Makes the state of that id current and enters it, without an Exit; false for an unknown id.
    bool StartState(int id);
    // Enters every global state in insertion order.
    void StartGlobalStates();
    // Exit of the current state, then the state of the id becomes current and is entered; an unknown
    // id changes nothing.
    void ChangeState(int id);
    // ChangeState to the previous state when there is one.
    void ReturnPreviousState();
    // Update of the current state, then of every global state.
    void Update();
    // Sets current and previous state without Exit or Enter; false (nothing changed) when either id is unknown.
    bool SetStates(int currentId, int previousId);
    // The current and previous state's id, 0 when there is none.
    int CurrentState() const;
    int PreviousState() const;
    void NotifyTurnTimerRunout(int turnNumber);
    void NotifyTurnSkipped(int turnNumber);
    void NotifyTurnChanged(bool isMyTurn, bool isHotseat);
    // Moves to the game-over state of the game type unless it is current already.
    void TryGameOver(QuendraService::GameType gameType);
    // The game-over state id of a game type, -1 for game types without one.
    static int GameOverStateId(QuendraService::GameType gameType);
    // Whether a state of that id is registered.
    bool HasState(int id) const { return mStates.count(id) != 0; }

    // The turn synchronisation every state runs.
    V2TurnSync TurnSync;
    // The next turn state's Enter announces a turn start.
    bool SendTurnStart = false;
    // Count of started turns in this match.
    int TurnNumber = 0;
    // The match reached its game-over state.
    bool IsGameOver = false;

private:
    std::map<int, std::shared_ptr<V2IState>> mStates;
    std::vector<std::shared_ptr<V2IState>> mGlobalStates;
    std::shared_ptr<V2IState> mPreviousState;
    std::shared_ptr<V2IState> mCurrentState;
};

} // namespace Quendra
