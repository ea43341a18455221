/*
 * Runs an eight-ball match as states that hand over to one another through ChangeState: start,
 * placement for the break, break shot, normal shots, free placement and game over. Proceed takes
 * the regular way onward, and TurnTimerRunout takes the way for a player who was too slow. The
 * placement states announce the turn themselves and clear SendTurnStart when they exit, so that
 * the shot state after them does not announce the same turn twice. The shot states leave the
 * choice of successor to NextStateAfterShot.
 */
#include "match/v2_eightball_break_reposition_state.h"
#include "match/v2_eightball_break_state.h"
#include "match/v2_eightball_faul_reposition_state.h"
#include "match/v2_eightball_gameover_state.h"
#include "match/v2_eightball_gameplay_state.h"
#include "match/v2_eightball_gui_update_state.h"
#include "match/v2_eightball_start_state.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_player_manager.h"
#include "match/v2_rule_state_support.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"

namespace Quendra {

using PGR = QuendraNetwork::PlayerGameResultType;

namespace {
constexpr int Id(V2EightBallState::StateType t) { return static_cast<int>(t); }
using T = V2EightBallState::StateType;
} // namespace

// 0: start.
void V2EightballStartState::Enter() {
    V2EightBallState::Enter();
    V2RuleStateSupport::StopWandering(*mGameManager);
    mStateManager->TurnSync.Request();
    DisableCue();
    if (IngameUIBase* ui = mGameManager->UI()) ui->OpponentArrived = true;
}
void V2EightballStartState::Update() { V2EightBallState::Update(); }
void V2EightballStartState::Exit() { V2EightBallState::Exit(); }
void V2EightballStartState::Proceed() { mStateManager->ChangeState(Id(T::BreakReposition)); }
void V2EightballStartState::TurnTimerRunout() {
    Logger::LogWarning("Timer can't run out in StartState", Logger::LogLevel::Debug_5);
}

// 1: ball in hand behind the head string before the break.
void V2EightballBreakRepositionState::Enter() {
    V2EightBallState::Enter();
    mGameManager->SendTurnStart();
    const V2PlayerManager* players = mGameManager->GamePlayerManager.get();
    // Without a player manager both flags are false, and the message names the opponent as the
    // breaker.
    const bool mine = players && players->IsItMyTurn();
    const bool hotseat = players && players->IsItHotseatsTurn();
    if (IngameUIBase* ui = mGameManager->UI()) {
        const char* header = mine ? "ID_YouBreak" : (hotseat ? "ID_HotseatBreak" : "ID_OpponentBreak");
        ui->SetInfoMessage(Localization::Localize(header), ui->GetGoodLuckMessage(), 7.0f);
        if (mine) ui->PlaySound(SoundType::YouAreBreaking, true);
    }
    // A new user, meaning one with 0 XP and a non-empty id, breaks without placing the cue ball
    // first. The check follows the player whose turn it is, so both sides of the match skip the
    // placement alike.
    const bool newUserBreaks = mine ? mGameManager->IsNewUser() : mGameManager->IsOpponentNewUser();
    if (newUserBreaks) {
        mGameManager->ResetTable();
        Proceed();
        // Proceed has already asked for the break state, so ball in hand must not start after it.
        return;
    }
    mGameManager->StartEightballBreakReposition();
    DisableCue();
}
void V2EightballBreakRepositionState::Update() { RepositionUpdate(); }
void V2EightballBreakRepositionState::Exit() {
    V2EightBallState::Exit();
    // Enter has sent the turn start for this turn; left set, the flag would make the break state
    // send it again.
    mStateManager->SendTurnStart = false;
}
void V2EightballBreakRepositionState::Proceed() { mStateManager->ChangeState(Id(T::Break)); }
void V2EightballBreakRepositionState::TurnTimerRunout() {
    V2EightBallState::TurnTimerRunout();
    // The turn has to pass before the state is chosen again, because Enter reads whose turn it is
    // for its message and for the new user check.
    if (mGameManager->GamePlayerManager) mGameManager->GamePlayerManager->PassTurn();
    mStateManager->ChangeState(Id(T::BreakReposition));
}

// 2: the break shot.
void V2EightballBreakState::Enter() {
    V2EightBallState::Enter();
    if (mStateManager->SendTurnStart) mGameManager->SendTurnStart();
    if (mEightballRules) {
        // A break can be repeated after a timer runout, so the rules go back to a full rack on
        // each entry.
        mEightballRules->ResetTable();
        mEightballRules->BeginTurn();
        mEightballRules->SetBreakShot(true);
    }
    // Turned off first, so that a cue left on from the turn before does not carry over if the next
    // call leaves it alone.
    DisableCue();
    EnableCueForThisPlayer();
    mGameManager->BeginAgentTurnIfComputers();
}
void V2EightballBreakState::Update() { V2EightBallState::Update(); }
void V2EightballBreakState::Exit() { ExitPassingTurn(); }
void V2EightballBreakState::Proceed() { mStateManager->ChangeState(NextStateAfterShot(true)); }
void V2EightballBreakState::TurnTimerRunout() {
    V2EightBallState::TurnTimerRunout();
    // PassTurn is not called here, unlike in the placement states; Exit goes through
    // ExitPassingTurn instead.
    mStateManager->ChangeState(Id(T::BreakReposition));
}

// 3: a normal shot.
void V2EightballGameplayState::Enter() {
    V2EightBallState::Enter();
    // After a placement the flag is clear and nothing is sent; when one shot follows another
    // directly, this is where the turn start can go out.
    if (mStateManager->SendTurnStart) mGameManager->SendTurnStart();
    if (mEightballRules) mEightballRules->BeginTurn();
    DisableCue();
    EnableCueForThisPlayer();
    mGameManager->BeginAgentTurnIfComputers();
}
void V2EightballGameplayState::Update() { V2EightBallState::Update(); }
void V2EightballGameplayState::Exit() { ExitPassingTurn(); }
void V2EightballGameplayState::Proceed() { mStateManager->ChangeState(NextStateAfterShot(false)); }
void V2EightballGameplayState::TurnTimerRunout() {
    V2EightBallState::TurnTimerRunout();
    // The next placement covers the whole free area, since the break is already behind the
    // players.
    mStateManager->ChangeState(Id(T::FaulReposition));
}

// 4: ball in hand anywhere after a foul.
void V2EightballFaulRepositionState::Enter() {
    V2EightBallState::Enter();
    mGameManager->SendTurnStart();
    mGameManager->StartEightballFreeReposition();
    DisableCue();
}
void V2EightballFaulRepositionState::Update() { RepositionUpdate(); }
void V2EightballFaulRepositionState::Exit() {
    V2EightBallState::Exit();
    mStateManager->SendTurnStart = false;
}
void V2EightballFaulRepositionState::Proceed() { mStateManager->ChangeState(Id(T::Gameplay)); }
void V2EightballFaulRepositionState::TurnTimerRunout() {
    V2EightBallState::TurnTimerRunout();
    // Passed first, so that the turn start sent by the next Enter belongs to the player who now
    // has the ball in hand.
    if (mGameManager->GamePlayerManager) mGameManager->GamePlayerManager->PassTurn();
    mStateManager->ChangeState(Id(T::FaulReposition));
}

// 5: game over.
void V2EightballGameoverState::Enter() {
    V2EightBallState::Enter();
    DisableCue();
    if (IngameUIBase* ui = mGameManager->UI()) ui->StopTimer();
    // Once the match is marked as over, entering again stops the cue and the timer but neither
    // settles nor reports a second result.
    if (mStateManager->IsGameOver) return;
    if (mEightballRules) {
        PGR result = mEightballRules->PlayerGameResult();
        // A winning shot that was also a foul counts as a loss. The corrected value is written
        // back to the rules before the report goes out.
        if (result == PGR::Win && mEightballRules->IsFaul()) result = PGR::Lost;
        mEightballRules->SetPlayerGameResult(result);
        mEightballRules->SetPlayerResults(result);
    }
    mGameManager->ReportGameResult();
    mStateManager->IsGameOver = true;
    mStateManager->TurnSync.MatchOver();
}
void V2EightballGameoverState::Update() {}
void V2EightballGameoverState::Exit() { V2EightBallState::Exit(); }
// The match ends in this state: Update and Proceed do nothing, and a timer runout is merely
// logged.
void V2EightballGameoverState::Proceed() {}
void V2EightballGameoverState::TurnTimerRunout() {
    Logger::LogWarning("TurnTimerRunout can't happen in Game Over state", Logger::LogLevel::Debug_5);
}

// 6: scoreboard.
V2EightballGuiUpdateState::V2EightballGuiUpdateState(V2KorvelGameManager* gameManager)
    : V2EightBallState(StateType::GuiUpdate, gameManager), mGuiManager(gameManager ? gameManager->UI() : nullptr) {}
// The interface was looked up once, in the constructor, so one that appears later gets no
// scoreboard from here.
void V2EightballGuiUpdateState::Enter() {
    if (mGuiManager) mGuiManager->InitEightballScoreboard();
}

} // namespace Quendra
