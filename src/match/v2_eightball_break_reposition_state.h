#pragma once
#include "match/v2_eight_ball_state.h"

namespace Quendra {

// Eight-ball state 1: the breaker places the cue ball behind the head string.
class V2EightballBreakRepositionState : public V2EightBallState {
public:
    explicit V2EightballBreakRepositionState(V2KorvelGameManager* gameManager)
        : V2EightBallState(StateType::BreakReposition, gameManager) {}
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

} // namespace Quendra
