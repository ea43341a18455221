#pragma once
#include "match/v2_practice_state.h"

namespace Quendra {

// Practice state 0: keeps the cue away until the balls first rest, then plays.
class V2PracticeStartState : public V2PracticeState {
public:
    explicit V2PracticeStartState(V2MatchView* gameManager) : V2PracticeState(StateType::Start, gameManager) {}
    void Enter() override;
    void Proceed() override;
};

} // namespace Quendra
