/*
 * Drives the snooker turn loop as states around V2SnookerRules. Reposition and Gameplay open a
 * turn with BeginTurn on entry; a shot, run-out or skip ends it with EndTurn, and the verdict then
 * picks the next state. CanSkipTurn is the message between turns: the state that ends a turn sets
 * it, and TrySkipTurn in the next state's Enter uses it up. The GuiUpdate state stands beside this
 * loop and follows the rules' score and turn events to keep the breaks and the scoreboard current.
 */
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_rule_state_support.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_snooker_rules.h"
#include "match/v2_snooker_state.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "table/v2_ball.h"
#include "table/v2_snooker_ball.h"

namespace Quendra {

using S = V2RuleStateSupport;
using SFT = QuendraNetwork::SnookerFoulType;

namespace {
constexpr int Id(V2SnookerState::StateType t) { return static_cast<int>(t); }
using T = V2SnookerState::StateType;
using Snooker = V2RuleGame<V2SnookerRules>;
} // namespace

bool Snooker::TableReady(const V2MatchView& gm) { return gm.AreSnookerBallResting(); }

void Snooker::OpeningMessage(V2MatchView& gm) {
    if (IngameUIBase* ui = gm.UI()) S::BreakMessage(gm, ui->GetGoodLuckMessage(), 7.0f);
}

void Snooker::SettleResult(V2MatchView&, V2SnookerRules* rules) {
    if (rules) rules->EndGame();
}

// Shared part of a run-out: shows the message and ends the turn in the rules. Changing state is
// left to the overriding method, which must call this first so that the verdict is ready to read.
void V2SnookerState::TurnTimerRunout() {
    if (!mRules) return;
    // A run-out during a shot lets the next player skip; one during ball in hand does not, as the
    // next player gets ball in hand too.
    if (mStateType != StateType::Reposition) mRules->CanSkipTurn = true;
    S::DisplayTimerRunoutMessage(*mGameManager, Localization::Localize("ID_LostYourTurn"),
                                 Localization::Localize("ID_YourTurn"));
    // EndTurn reads this flag to choose how the turn ended and clears it again, so it has to be
    // set immediately before.
    mRules->TimerRunout = true;
    mRules->EndTurn();
}

// Leaves CanSkipTurn alone, so a skip does not itself give the other player the right to skip
// back.
void V2SnookerState::TurnSkipped() {
    if (!mRules) return;
    // The wording depends on whose turn it is, so the message has to be shown before the players
    // change over.
    S::Message(*mGameManager,
               Localization::Localize(S::IsMyTurn(*mGameManager) ? "ID_YouSkippedTurn" : "ID_HeSkippedTurn"), "", 2.0f);
    mRules->SkipTurn = true;
    mRules->EndTurn();
}

void V2SnookerState::TrySkipTurn() {
    if (!mRules) return;
    if ((S::IsMyTurn(*mGameManager) || S::IsHotseatsTurn(*mGameManager)) && mRules->CanSkipTurn)
        if (IngameUIBase* ui = mGameManager->UI()) ui->SetEnableSnookerSkip(true);
    // Cleared even if no control was shown, for instance on the other player's turn; otherwise the
    // offer would reappear in a later turn it was not meant for.
    mRules->CanSkipTurn = false;
}

void V2SnookerState::DisableSkipTurn() {
    if (IngameUIBase* ui = mGameManager->UI()) ui->SetEnableSnookerSkip(false);
}

// Finds the header for the foul, worded for the player on turn or for the one watching, and adds
// the penalty. It must run before the turn passes, or the foul would be put on the wrong player.
void V2SnookerState::DisplayFoulMessage(int foul, int penalty) {
    struct Headers {
        SFT foul;
        const char* own;
        const char* other;
        bool ballLine;
    };
    static constexpr Headers kHeaders[] = {
        {SFT::TimeUp, "ID_TimeUpFoul", "ID_TimeUpFoul", false},
        {SFT::HitNone, "ID_CueNotStrike", "ID_CueNotStrike", false},
        {SFT::HitWrong, "ID_SnookerYouHitWrong", "ID_HeHitWrong", true},
        {SFT::WrongPocketed, "ID_SnookerYouPotWrong", "ID_SnookerHePotWrong", true},
        {SFT::OtherJumpOff, "ID_YouDroppedBall", "ID_HeDroppedBall", true},
        {SFT::CueBallPocketed, "ID_YouPottedCueBall", "ID_HePottedCueBall", false},
        {SFT::CueBallJumpOff, "ID_YouDroppedCueBall", "ID_HeDroppedCueBall", false},
    };
    const std::string penaltyLine = Localization::Localize("ID_FoulPenalty") + ": " + std::to_string(penalty);
    // Only penalties 5 to 7 name a ball.
    const char* ballKey = penalty == 5   ? "ID_BlueBall"
                          : penalty == 6 ? "ID_PinkBall"
                          : penalty == 7 ? "ID_BlackBall"
                                         : nullptr;
    const std::string ballLine = (ballKey ? Localization::Localize(ballKey) : std::string()) + ", " + penaltyLine;
    std::string header, text;
    for (const Headers& h : kHeaders) {
        if (static_cast<int>(h.foul) != foul) continue;
        header = S::IsMyTurn(*mGameManager) ? Localization::Localize(h.own) : S::Named(h.other, *mGameManager);
        // A wrong hit with penalty 6 gives the pink ball's name, then the penalty line; with
        // penalty 4 only the penalty line. A pocketed cue ball never names a ball, whatever the
        // penalty.
        text = h.ballLine && penalty > 4 ? ballLine : penaltyLine;
    }
    S::Message(*mGameManager, header, text, 2.0f);
}

// 1: cue ball in hand in the D.
void V2SnookerRepositionState::Enter() {
    V2SnookerState::Enter();
    // Opens the rules' turn before the start is sent and before TrySkipTurn; BeginTurn leaves
    // CanSkipTurn as the previous state set it.
    if (mRules) mRules->BeginTurn();
    mGameManager->Turns().SendTurnStart();
    mGameManager->Turns().StartSnookerReposition();
    TrySkipTurn();
    mGameManager->Commands().DisableCue();
}
void V2SnookerRepositionState::Exit() {
    V2SnookerState::Exit();
    DisableSkipTurn();
}
void V2SnookerRepositionState::Proceed() { mStateManager->ChangeState(Id(T::Gameplay)); }
// Order matters: the base call ends the turn and fills the verdict, the foul message needs the
// offender still on turn, and only then do the players change over. The next player starts in
// Reposition again.
void V2SnookerRepositionState::TurnTimerRunout() {
    V2SnookerState::TurnTimerRunout();
    if (mRules && mRules->IsFaul())
        DisplayFoulMessage(static_cast<int>(mRules->SnookyFoul().Foul), static_cast<int>(mRules->SnookyFoul().Penalty));
    if (V2SnookerReposition* rep = mGameManager->SnookerReposition(); rep && rep->IsActive()) rep->DisableReposition();
    // Passed by hand, since this state's Exit does not call PassTurnIfLost as the gameplay state's
    // does.
    if (mGameManager->Players()) mGameManager->Players()->PassTurn();
    mStateManager->ChangeState(Id(T::Reposition));
}
void V2SnookerRepositionState::TurnSkipped() {
    V2SnookerState::TurnSkipped();
    if (V2SnookerReposition* rep = mGameManager->SnookerReposition(); rep && rep->IsActive()) rep->DisableReposition();
    if (mGameManager->Players()) mGameManager->Players()->PassTurn();
    mStateManager->ChangeState(Id(T::Reposition));
}

// 2: a shot.
void V2SnookerGameplayState::Enter() {
    V2SnookerState::Enter();
    // When coming from Reposition, the start of this turn was already sent there; sending it again
    // would announce one turn twice.
    if (mStateManager->PreviousState() != Id(T::Reposition)) mGameManager->Turns().SendTurnStart();
    // Runs after Reposition as well, so the shot starts with a fresh verdict and a copy of the
    // balls taken after the cue ball was placed.
    if (mRules) mRules->BeginTurn();
    TrySkipTurn();
    // Off for everyone first, then on for the player entitled to it, so a cue left enabled by the
    // last turn does not carry over.
    mGameManager->Commands().DisableCue();
    S::EnableCueForThisPlayer(*mGameManager);
    mGameManager->Turns().BeginAgentTurnIfComputers();
}
void V2SnookerGameplayState::Exit() {
    V2SnookerState::Exit();
    DisableSkipTurn();
    // The handlers below change state without passing the turn themselves; it happens here, after
    // they have shown their messages.
    PassTurnIfLost();
}
void V2SnookerGameplayState::Proceed() {
    if (!mRules) return;
    mRules->EndTurn();
    // Checked before the foul, so a foul that ends the frame goes straight to Gameover without a
    // foul message.
    if (mRules->IsGameOver()) return mStateManager->ChangeState(Id(T::Gameover));
    if (mRules->IsFaul()) {
        DisplayFoulMessage(static_cast<int>(mRules->SnookyFoul().Foul), static_cast<int>(mRules->SnookyFoul().Penalty));
        // A break foul leads to ball in hand and returns before the skip offer is set; after other
        // fouls the next player shoots from where the balls lie and may skip.
        if (mRules->BreakFoul()) return mStateManager->ChangeState(Id(T::Reposition));
        mRules->CanSkipTurn = true;
    }
    mStateManager->ChangeState(Id(T::Gameplay));
}
void V2SnookerGameplayState::TurnTimerRunout() {
    V2SnookerState::TurnTimerRunout();
    if (mRules && mRules->IsFaul())
        DisplayFoulMessage(static_cast<int>(mRules->SnookyFoul().Foul), static_cast<int>(mRules->SnookyFoul().Penalty));
    mStateManager->ChangeState(Id(T::Gameplay));
}
void V2SnookerGameplayState::TurnSkipped() {
    V2SnookerState::TurnSkipped();
    mStateManager->ChangeState(Id(T::Gameplay));
}

// 4: the players' breaks.
V2SnookerGuiUpdateState::V2SnookerGuiUpdateState(V2MatchView* gm) : V2SnookerState(StateType::GuiUpdate, gm) {
    if (!mRules) return;
    mRules->OnScoreUpdated.Add(mRuleEvents, [this](V2SnookerBall* ball, int point) { ScoreUpdated(ball, point); });
    mRules->OnTurnPassed.Add(mRuleEvents, [this] { TurnPassed(); });
}

void V2SnookerGuiUpdateState::Enter() {
    const V2PlayerManager* players = mGameManager->Players();
    if (IngameUIBase* ui = mGameManager->UI())
        ui->InitSnookerScoreboard(!players || players->ThisPlayer() == players->CurrentPlayer());
}

void V2SnookerGuiUpdateState::ScoreUpdated(V2SnookerBall* lastSpottedBall, int) {
    const V2PlayerManager* players = mGameManager->Players();
    if (!players) return;
    const bool thisPlayer = players->ThisPlayer() == players->CurrentPlayer();
    if (lastSpottedBall) {
        // The ball's type number is added as its points, so the values of SnookerBallType must
        // stay equal to what the balls score. After a foul there is no ball and the break is left
        // as it is.
        players->CurrentPlayer()->StreakPoints += static_cast<int>(lastSpottedBall->BallType);
        if (IngameUIBase* ui = mGameManager->UI())
            ui->AddBallToSnookerScoreboard(thisPlayer, static_cast<int>(lastSpottedBall->BallType));
    }
    RefreshScoreboard(thisPlayer);
}

// Raised from inside EndTurn, while the player who has just finished is still the current one.
// Both breaks restart at 0.
void V2SnookerGuiUpdateState::TurnPassed() {
    const V2PlayerManager* players = mGameManager->Players();
    if (!players) return;
    players->ThisPlayer()->StreakPoints = 0;
    if (players->OtherPlayer()) players->OtherPlayer()->StreakPoints = 0;
    // The turn is about to pass: the board already shows the other side at the table.
    RefreshScoreboard(players->ThisPlayer() != players->CurrentPlayer());
}

// Reads totals and breaks from the players, so callers must update those first. Nothing is drawn
// until both players and the UI exist.
void V2SnookerGuiUpdateState::RefreshScoreboard(bool leftPlayerTurn) {
    const V2PlayerManager* players = mGameManager->Players();
    IngameUIBase* ui = mGameManager->UI();
    if (!players || !ui || !players->OtherPlayer()) return;
    const V2KorvelPlayer& left = *players->ThisPlayer();
    const V2KorvelPlayer& right = *players->OtherPlayer();
    ui->UpdateSnookerScore(left.Points, right.Points, left.StreakPoints, right.StreakPoints, leftPlayerTurn);
}

} // namespace Quendra
