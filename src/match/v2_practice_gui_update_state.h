#pragma once
#include "match/ingame_ui_base.h"
#include "match/v2_practice_state.h"
#include "platform/engine/ref.h"

namespace Quendra {

// Practice global state 3: the interface needs no per-frame work in practice.
class V2PracticeGuiUpdateState : public V2PracticeState {
public:
    explicit V2PracticeGuiUpdateState(V2MatchView* gameManager);
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
    void Proceed() override {}

private:
    Ref<IngameUIBase> mGuiManager;
};

} // namespace Quendra
