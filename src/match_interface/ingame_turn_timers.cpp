/*
 * Runs the turn clocks on the two player panels, with the left panel for this client and the right
 * one for the opponent. Start clears both sides before starting one, so at most one clock is
 * started per turn, and the other calls act on both panels and skip a missing one.
 */
#include "match_interface/ingame_turn_timers.h"

#include "frame/localization/localization.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match/v2_turn_timer.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/turn_indicator.h"
#include "match_interface/v2_player_info.h"
#include "records/realtime/game_constants.h"

namespace Quendra {

void IngameTurnTimers::Start(bool thisClient) {
    Stop();
    const V2MatchView* gm = mHub.GameManager.Get();
    float extra = 0.0f;
    // Read from the match state, so TurnNumber must be set before Start is called; without a match
    // or state the turn gets no bonus.
    if (gm && gm->States() && gm->States()->TurnNumber == 1) {
        extra = static_cast<float>(QuendraNetwork::GameConstants::FirstBreakBonus);
        if (thisClient)
            mHub.SetInfoMessageNoWait(Localization::Localize("ID_ExtraTime"),
                                      Localization::Format(Localization::Localize("ID_FirstRoundBonus"), {"10"}), 2.0f,
                                      false);
    }
    V2PlayerInfo* panel = thisClient ? mHub.LeftPlayerInfo.Get() : mHub.RightPlayerInfo.Get();
    if (panel) panel->StartTimer(extra);
}

void IngameTurnTimers::Stop() {
    for (V2PlayerInfo* panel : {mHub.LeftPlayerInfo.Get(), mHub.RightPlayerInfo.Get()})
        if (panel) panel->StopTimer();
}

void IngameTurnTimers::Pause() {
    for (V2PlayerInfo* panel : {mHub.LeftPlayerInfo.Get(), mHub.RightPlayerInfo.Get()})
        if (panel) panel->PauseTimer();
}

void IngameTurnTimers::Resume() {
    for (V2PlayerInfo* panel : {mHub.LeftPlayerInfo.Get(), mHub.RightPlayerInfo.Get()})
        if (panel) panel->ResumeTimer();
}

void IngameTurnTimers::Hold(bool held) {
    const V2MatchView* gm = mHub.GameManager.Get();
    // A live match returns here, so its clocks keep running behind an open menu.
    if (!gm || gm->IsLive()) return;
    // Goes to the timer itself, separately from the panels' PauseTimer and ResumeTimer.
    for (V2PlayerInfo* panel : {mHub.LeftPlayerInfo.Get(), mHub.RightPlayerInfo.Get()})
        if (V2TurnTimer* timer = panel ? panel->TurnTimer.Get() : nullptr) timer->SetHeld(held);
}

void IngameTurnTimers::SetPanic(bool panic, int side) {
    // Any side other than 0 means the right banner.
    TurnIndicator* indicator = side == 0 ? mHub.LeftPlayerTurnIndicator.Get() : mHub.RightPlayerTurnIndicator.Get();
    if (indicator) indicator->TurnAboutToEnd(panic);
}

} // namespace Quendra
