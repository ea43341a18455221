#pragma once
#include "match/v2_eight_ball_state.h"

namespace Quendra {

// Eight-ball state 0: waits for the opening snapshot to be approved.
class V2EightballStartState : public V2EightBallState {
public:
    explicit V2EightballStartState(V2KorvelGameManager* gameManager)
        : V2EightBallState(StateType::Start, gameManager) {}
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

} // namespace Quendra
