#pragma once
#include "match/v2_eight_ball_state.h"

namespace Quendra {

class IngameUIBase;

// Eight-ball global state 6: sets up the scoreboard; leaves the sync flags alone.
class V2EightballGuiUpdateState : public V2EightBallState {
public:
    explicit V2EightballGuiUpdateState(V2KorvelGameManager* gameManager);
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    void Proceed() override {}

private:
    IngameUIBase* mGuiManager = nullptr;
};

} // namespace Quendra
