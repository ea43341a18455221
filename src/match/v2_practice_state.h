#pragma once
#include <string_view>
#include "match/v2_i_state.h"

namespace Quendra {

class V2MatchView;
class V2StateManager;

// Base of the practice states: the shared shot loop (once the balls rest after a shot, proceed; the
// match is always approved) and log-only answers to turn events, which cannot happen in practice.
// Made by the game manager for a practice match and held by its state machine. Main thread.
class V2PracticeState : public V2IState {
public:
    enum class StateType { Start = 0, Play = 1, Reposition = 2, GuiUpdate = 3 };

    V2PracticeState(StateType type, V2MatchView* gameManager);

    int ID() const final { return static_cast<int>(mStateType); }
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void NotifyTurnTimerRunout(int turnNumber) final;
    void NotifyTurnSkipped(int turnNumber) final;
    void NotifyTurnChanged(bool isMyTurn, bool isHotseat) final;

    // The member name of a state type ("Start", "Play", ...).
    static std::string_view TypeName(StateType type);

protected:
    void EnableCueForThisPlayer();
    void DisableCue();

    StateType mStateType;
    V2StateManager* mStateManager = nullptr;
    V2MatchView* mGameManager = nullptr;
};

} // namespace Quendra
