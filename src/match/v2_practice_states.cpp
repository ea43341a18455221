/*
 * Drives practice as a loop without opponents: Start waits for the balls to rest, then Play hands
 * over the cue and re-enters itself after each shot. The base Update polls TurnSync on the state
 * manager and calls the virtual Proceed, where the concrete state names its successor. Since the
 * base Enter resets TurnSync, a state has to make its own request after calling it.
 */
#include <string>
#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "match/v2_practice_gui_update_state.h"
#include "match/v2_practice_play_state.h"
#include "match/v2_practice_reposition_state.h"
#include "match/v2_practice_start_state.h"

namespace Quendra {

using LogLevel = Logger::LogLevel;

V2PracticeState::V2PracticeState(StateType type, V2MatchView* gameManager)
    : mStateType(type), mGameManager(gameManager) {
    // Without a game manager both pointers stay null, and the state can be built but not entered.
    if (gameManager) mStateManager = gameManager->States();
}

std::string_view V2PracticeState::TypeName(StateType type) {
    switch (type) {
    case StateType::Start: return "Start";
    case StateType::Play: return "Play";
    case StateType::Reposition: return "Reposition";
    case StateType::GuiUpdate: return "GuiUpdate";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Unknown";
}

void V2PracticeState::Enter() {
    Logger::Log(std::string(TypeName(mStateType)) + " Enter", LogLevel::Debug_5);
    mStateManager->TurnSync.Reset();
}

void V2PracticeState::Update() {
    // Nothing to send in practice: the snapshot only marks that the balls rest.
    if (mStateManager->TurnSync.Update(mGameManager->AreBallsResting(), mGameManager->IsSyncApproved()) ==
        V2TurnSync::Action::Proceed)
        Proceed();
}

// Leaves TurnSync alone; the Enter of the next practice state clears it.
void V2PracticeState::Exit() { Logger::Log(std::string(TypeName(mStateType)) + " Exit", LogLevel::Debug_5); }

void V2PracticeState::Proceed() { Logger::Log(std::string(TypeName(mStateType)) + " Proceed", LogLevel::Debug_5); }

void V2PracticeState::NotifyTurnTimerRunout(int) {
    Logger::LogWarning("Can't NotifyTurnTimerRunout turn in practice", LogLevel::Always);
}

void V2PracticeState::NotifyTurnSkipped(int) {
    Logger::LogWarning("Can't NotifyTurnSkipped in practice", LogLevel::Always);
}

void V2PracticeState::NotifyTurnChanged(bool, bool) {
    Logger::LogError("Turn doesn't change in Practice mode", LogLevel::Always);
}

void V2PracticeState::EnableCueForThisPlayer() {
    // Does nothing when there is no player manager or the local player is not in turn, so the cue
    // keeps whatever state it had.
    if (mGameManager->Players() && mGameManager->Players()->IsItMyTurn()) mGameManager->Commands().EnableCue();
}

void V2PracticeState::DisableCue() { mGameManager->Commands().DisableCue(); }

void V2PracticeStartState::Enter() {
    V2PracticeState::Enter();
    // Must follow the base Enter, whose Reset would drop the request. With it pending, Update can
    // reach Proceed without a shot having been played.
    mStateManager->TurnSync.Request();
    DisableCue();
}

void V2PracticeStartState::Proceed() {
    V2PracticeState::Proceed();
    mStateManager->ChangeState(static_cast<int>(StateType::Play));
}

void V2PracticePlayState::Enter() {
    V2PracticeState::Enter();
    // Unlike the start state, this one makes no sync request on entering.
    EnableCueForThisPlayer();
    if (IngameUIBase* ui = mGameManager->UI()) ui->NotifyPracticeTurnStart();
}

void V2PracticePlayState::Proceed() {
    V2PracticeState::Proceed();
    // Changing to its own id is what starts the next shot: Enter has to run again to reset the
    // sync, enable the cue and notify the interface.
    mStateManager->ChangeState(static_cast<int>(StateType::Play));
}

V2PracticeGuiUpdateState::V2PracticeGuiUpdateState(V2MatchView* gameManager)
    : V2PracticeState(StateType::GuiUpdate, gameManager),
      mGuiManager(gameManager ? gameManager->UI() : Ref<IngameUIBase>()) {}

} // namespace Quendra
