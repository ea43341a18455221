/*
 * Declares the state for shots after the break; its timer runout leads to ball in hand anywhere,
 * where the break state's leads behind the head string.
 */
#pragma once
#include "match/v2_eight_ball_state.h"

namespace Quendra {

// Eight-ball state 3: a normal shot.
class V2EightballGameplayState : public V2EightBallState {
public:
    explicit V2EightballGameplayState(V2KorvelGameManager* gameManager)
        : V2EightBallState(StateType::Gameplay, gameManager) {}
    void Enter() override;
    void Update() override;
    void Exit() override;
    void Proceed() override;
    void TurnTimerRunout() override;
};

} // namespace Quendra
