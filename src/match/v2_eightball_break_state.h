/*
 * Declares the break-shot state: Proceed picks what follows the shot, while a turn timer that runs
 * out leads back to placement behind the head string.
 */
#pragma once
#include "match/v2_eight_ball_state.h"

namespace Quendra {

// Eight-ball state 2: the break shot.
class V2EightballBreakState : public V2EightBallState {
public:
    explicit V2EightballBreakState(V2KorvelGameManager* gameManager)
        : V2EightBallState(StateType::Break, gameManager) {}
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

} // namespace Quendra
