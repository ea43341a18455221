#pragma once
#include "match/v2_eight_ball_state.h"

namespace Quendra {

// Eight-ball state 5: the match has ended; reports the result unless the server's came first.
class V2EightballGameoverState : public V2EightBallState {
public:
    explicit V2EightballGameoverState(V2KorvelGameManager* gameManager)
        : V2EightBallState(StateType::Gameover, gameManager) {}
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

} // namespace Quendra
