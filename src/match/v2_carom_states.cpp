/*
 * Drives a carom match through its break, gameplay and game-over states and keeps the scoreboard
 * in step. Entering a shot state announces the turn, resets the rules and points the cue at the
 * current player's ball; after the shot, ProceedAfterShot closes the turn in the rules and picks
 * the next state, and leaving the state passes the turn if it was lost. The scoreboard state works
 * apart from this path, reacting to the events that the rules raise inside EndTurn.
 */
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_carom_rules.h"
#include "match/v2_carom_state.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_rule_state_support.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/engine/transform.h"
#include "table/v2_ball.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

using S = V2RuleStateSupport;
using QuendraNetwork::CaromFoul;

namespace {
constexpr int Id(V2CaromState::StateType t) { return static_cast<int>(t); }
using T = V2CaromState::StateType;
using Carom = V2RuleGame<V2CaromRules>;

std::string ScoreToWin(const V2MatchView& gm) {
    const int score = gm.Players() ? gm.Players()->SetScore : 0;
    return Localization::Format(Localization::Localize("ID_ScorePointsToWin"), {std::to_string(score)});
}
} // namespace

void Carom::OpeningMessage(V2MatchView& gm) {
    IngameUIBase* ui = gm.UI();
    if (!ui) return;
    const char* header = S::IsMyTurn(gm) ? "ID_YouBreak" : "ID_OpponentBreak";
    ui->SetInfoMessage(Localization::Localize(header), ScoreToWin(gm) + ", " + ui->GetGoodLuckMessage(), 7.0f);
}

void Carom::SettleResult(V2MatchView&, V2CaromRules* rules) {
    if (rules) rules->EndGame();
}

void V2CaromState::DisplayFoulMessage(int foul) {
    // Ownership of the foul is read from whose turn it is, so this must run before the turn
    // passes. A foul code that matches neither case leaves both texts empty.
    const bool own = S::IsMyTurn(*mGameManager);
    std::string header, text;
    if (foul == static_cast<int>(CaromFoul::JumpOffTable)) {
        header = own ? Localization::Localize("ID_YouDroppedBall") : S::Named("ID_HeDroppedBall", *mGameManager);
        text = Localization::Localize(own ? "ID_LostYourTurn" : "ID_YourTurn");
    } else if (foul == static_cast<int>(CaromFoul::OpponentCueBallHit)) {
        header = own ? Localization::Localize("ID_YouFaulBreak") : S::Named("ID_HeFaulBreak", *mGameManager);
        text = Localization::Localize(own ? "ID_CaromBreakFoul" : "ID_YourTurn");
    }
    S::Message(*mGameManager, header, text, 2.0f);
}

// Each player has a cue ball of their own, so the target has to follow the turn. If the current
// player has no ball, cue and camera keep their previous target.
void V2CaromState::SetCorrectCueTarget() {
    const V2PlayerManager* players = mGameManager->Players();
    V2CueBall* ball = players ? players->CurrentPlayer()->PlayerCueBall.Get() : nullptr;
    if (!ball) return;
    if (V2Cue* cue = mGameManager->CueStick()) cue->SetCueBallTarget(ball);
    if (V2CameraManager* cameras = mGameManager->Cameras()) cameras->SetCueCameraTarget(ball->transform());
}

void V2CaromState::BeginShotTurn(bool isBreak) {
    if (mRules) {
        mRules->BeginTurn();
        // The flag is set after BeginTurn, which only carries the old value over. A false isBreak
        // does not clear a flag that is still set; EndTurn does that.
        if (isBreak) mRules->SetBreakShot(true);
    }
    // The cue is switched off while it is moved to the new ball, then enabled for this client's
    // player; a computer's turn starts last, when the target is in place.
    mGameManager->Commands().DisableCue();
    SetCorrectCueTarget();
    S::EnableCueForThisPlayer(*mGameManager);
    mGameManager->Turns().BeginAgentTurnIfComputers();
}

void V2CaromState::ExitPassingTurn() {
    V2CaromState::Exit();
    PassTurnIfLost();
}

void V2CaromState::ProceedAfterShot() {
    V2CaromState::Proceed();
    if (!mRules) return;
    // EndTurn must come before the checks below: it settles the point, may end the game and raises
    // the scoreboard events.
    mRules->EndTurn();
    // Game over is tested first, so a finished match goes neither to a foul message nor to another
    // break.
    if (mRules->IsGameOver()) return mStateManager->ChangeState(Id(T::Gameover));
    if (mRules->IsFaul()) {
        DisplayFoulMessage(mRules->GetFoulType());
        // Only a ball off the table leads to a reset and a new break. Hitting the opponent's ball
        // first on the break shows its message, and play goes on in Gameplay with the balls where
        // they lie.
        if (mRules->GetFoulType() == static_cast<int>(CaromFoul::JumpOffTable)) {
            mGameManager->Turns().ResetTable();
            return mStateManager->ChangeState(Id(T::Break));
        }
    }
    mStateManager->ChangeState(Id(T::Gameplay));
}

// 1: the break.
void V2CaromBreakState::Enter() {
    V2CaromState::Enter();
    mGameManager->Turns().SendTurnStart();
    // The first break shows no notice here, since OpeningMessage holds the same header and score
    // text; a repeated break has to announce itself.
    if (!mFirstBreak)
        if (IngameUIBase* ui = mGameManager->UI()) {
            ui->SetInfoMessage(Localization::Localize(S::IsMyTurn(*mGameManager) ? "ID_YouBreak" : "ID_OpponentBreak"),
                               "", 7.0f);
            ui->SetInfoMessageNoWait(ScoreToWin(*mGameManager), "", 2.0f, false);
        }
    mFirstBreak = false;
    BeginShotTurn(true);
}
void V2CaromBreakState::TurnTimerRunout() {
    V2CaromState::TurnTimerRunout();
    // A break that ran out of time is not repeated as a Break state; the next turn is an ordinary
    // Gameplay entry.
    mStateManager->ChangeState(Id(T::Gameplay));
}

// 2: a shot.
void V2CaromGameplayState::Enter() {
    V2CaromState::Enter();
    mGameManager->Turns().SendTurnStart();
    BeginShotTurn(false);
}
void V2CaromGameplayState::TurnTimerRunout() {
    V2CaromState::TurnTimerRunout();
    // The state changes to itself on purpose: Exit holds the passing of the turn and Enter holds
    // the start of the next one.
    mStateManager->ChangeState(Id(T::Gameplay));
}

// 4: series and innings.
V2CaromGuiUpdateState::V2CaromGuiUpdateState(V2MatchView* gm) : V2CaromState(StateType::GuiUpdate, gm) {
    // Without rules there is nothing to listen to, and the series and innings then stay unchanged
    // by this state.
    if (!mRules) return;
    mRules->OnScoreUpdated.Add(mRuleEvents, [this] { ScoreUpdated(); });
    mRules->OnTurnPassed.Add(mRuleEvents, [this] { TurnPassed(); });
}

void V2CaromGuiUpdateState::Enter() {
    const V2PlayerManager* players = mGameManager->Players();
    if (IngameUIBase* ui = mGameManager->UI())
        ui->InitCaromScoreboard(!players || players->ThisPlayer() == players->CurrentPlayer());
}

void V2CaromGuiUpdateState::ScoreUpdated() {
    const V2PlayerManager* players = mGameManager->Players();
    if (!players) return;
    // EndTurn has already raised Points, so only the series is counted here; the scorer is still
    // the current player and stays marked as on turn.
    ++players->CurrentPlayer()->StreakPoints;
    RefreshScoreboard(players->ThisPlayer() == players->CurrentPlayer());
}

void V2CaromGuiUpdateState::TurnPassed() {
    const V2PlayerManager* players = mGameManager->Players();
    if (!players) return;
    players->CurrentPlayer()->StreakPoints = 0;
    players->OpponentPlayer()->StreakPoints = 0;
    // An inning is counted when it ends, not for each shot: three points and a miss take the
    // series through 1, 2, 3 and back to 0, and add one inning.
    ++players->CurrentPlayer()->CueTurnCount;
    // The turn is about to pass: the board already shows the other side at the table.
    RefreshScoreboard(players->ThisPlayer() != players->CurrentPlayer());
}

void V2CaromGuiUpdateState::RefreshScoreboard(bool leftPlayerTurn) {
    const V2PlayerManager* players = mGameManager->Players();
    IngameUIBase* ui = mGameManager->UI();
    if (!players || !ui || !players->OtherPlayer()) return;
    // The sides are fixed by client, not by turn, so the columns never swap; leftPlayerTurn alone
    // tells who is at the table.
    const V2KorvelPlayer& left = *players->ThisPlayer();
    const V2KorvelPlayer& right = *players->OtherPlayer();
    ui->UpdateCaromScore(left.Points, right.Points, left.StreakPoints, right.StreakPoints, leftPlayerTurn,
                         left.CueTurnCount, right.CueTurnCount);
}

} // namespace Quendra
