#pragma once
#include "match/v2_eight_ball_state.h"

namespace Quendra {

// Eight-ball state 4: ball in hand anywhere after a foul.
class V2EightballFaulRepositionState : public V2EightBallState {
public:
    explicit V2EightballFaulRepositionState(V2KorvelGameManager* gameManager)
        : V2EightBallState(StateType::FaulReposition, gameManager) {}
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

} // namespace Quendra
