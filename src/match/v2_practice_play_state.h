#pragma once
#include "match/v2_practice_state.h"

namespace Quendra {

// Practice state 1: hands the cue over; after each shot has come to rest it enters itself again.
class V2PracticePlayState : public V2PracticeState {
public:
    explicit V2PracticePlayState(V2MatchView* gameManager) : V2PracticeState(StateType::Play, gameManager) {}
    void Enter() override;
    void Proceed() override;
};

} // namespace Quendra
