#pragma once
#include "match/v2_practice_state.h"

namespace Quendra {

// Practice state 2: registered but never entered; ball dragging does not change the state.
class V2PracticeRepositionState : public V2PracticeState {
public:
    explicit V2PracticeRepositionState(V2MatchView* gameManager)
        : V2PracticeState(StateType::Reposition, gameManager) {}
};

} // namespace Quendra
