#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_korvel_game_manager.h"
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
} // namespace

V2SnookerState::V2SnookerState(StateType type, V2KorvelGameManager* gameManager)
    : mStateType(type), mGameManager(gameManager) {
    if (gameManager) {
        mStateManager = gameManager->GameStateManager.get();
        mSnookerRules = dynamic_cast<V2SnookerRules*>(gameManager->GameRules.get());
    }
}

void V2SnookerState::Enter() { mStateManager->TurnSync.Reset(); }

void V2SnookerState::Exit() { mStateManager->TurnSync.Reset(); }

void V2SnookerState::Update() {
    S::SyncStep(
        *mGameManager, [this] { return mGameManager->AreSnookerBallResting; }, [this] { Proceed(); });
}

void V2SnookerState::NotifyTurnTimerRunout(int turnNumber) {
    if (S::IsCurrentTurn(*mGameManager, turnNumber)) TurnTimerRunout();
}

void V2SnookerState::NotifyTurnSkipped(int turnNumber) {
    if (S::IsCurrentTurn(*mGameManager, turnNumber)) TurnSkipped();
}

void V2SnookerState::NotifyTurnChanged(bool isMyTurn, bool isHotseat) { DisplayWhoseTurnMessage(isMyTurn, isHotseat); }

void V2SnookerState::DisplayWhoseTurnMessage(bool isMyTurn, bool isHotseat) {
    S::DisplayWhoseTurnMessage(*mGameManager, isMyTurn, isHotseat);
}

void V2SnookerState::TurnTimerRunout() {
    if (!mSnookerRules) return;
    if (mStateType != StateType::Reposition) mSnookerRules->CanSkipTurn = true;
    S::DisplayTimerRunoutMessage(*mGameManager, Localization::Localize("ID_LostYourTurn"),
                                 Localization::Localize("ID_YourTurn"));
    mSnookerRules->TimerRunout = true;
    mSnookerRules->EndTurn();
}

void V2SnookerState::TurnSkipped() {
    if (!mSnookerRules) return;
    S::Message(*mGameManager,
               Localization::Localize(S::IsMyTurn(*mGameManager) ? "ID_YouSkippedTurn" : "ID_HeSkippedTurn"), "", 2.0f);
    mSnookerRules->SkipTurn = true;
    mSnookerRules->EndTurn();
}

void V2SnookerState::TrySkipTurn() {
    if (!mSnookerRules) return;
    if ((S::IsMyTurn(*mGameManager) || S::IsHotseatsTurn(*mGameManager)) && mSnookerRules->CanSkipTurn)
        if (IngameUIBase* ui = mGameManager->UI()) ui->SetEnableSnookerSkip(true);
    mSnookerRules->CanSkipTurn = false;
}

void V2SnookerState::DisableSkipTurn() {
    if (IngameUIBase* ui = mGameManager->UI()) ui->SetEnableSnookerSkip(false);
}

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
    const char* ballKey = penalty == 5   ? "ID_BlueBall"
                          : penalty == 6 ? "ID_PinkBall"
                          : penalty == 7 ? "ID_BlackBall"
                                         : nullptr;
    const std::string ballLine = (ballKey ? Localization::Localize(ballKey) : std::string()) + ", " + penaltyLine;
    std::string header, text;
    for (const Headers& h : kHeaders) {
        if (static_cast<int>(h.foul) != foul) continue;
        header = S::IsMyTurn(*mGameManager) ? Localization::Localize(h.own) : S::Named(h.other, *mGameManager);
        text = h.ballLine && penalty > 4 ? ballLine : penaltyLine;
    }
    S::Message(*mGameManager, header, text, 2.0f);
}

// 0: start.
void V2SnookerStartState::Enter() {
    V2SnookerState::Enter();
    S::StopWandering(*mGameManager);
    mStateManager->TurnSync.Request();
    mGameManager->DisableCue();
    if (IngameUIBase* ui = mGameManager->UI()) {
        S::BreakMessage(*mGameManager, ui->GetGoodLuckMessage(), 7.0f);
        ui->OpponentArrived = true;
    }
}
void V2SnookerStartState::Proceed() { mStateManager->ChangeState(Id(T::Reposition)); }
void V2SnookerStartState::TurnTimerRunout() { Logger::LogWarning("Timer can't run out in StartState"); }
void V2SnookerStartState::TurnSkipped() { Logger::LogWarning("Can't skip turn in StartState"); }

// 1: cue ball in hand in the D.
void V2SnookerRepositionState::Enter() {
    V2SnookerState::Enter();
    if (mSnookerRules) mSnookerRules->BeginTurn();
    mGameManager->SendTurnStart();
    V2SnookerReposition::StartForTurn(*mGameManager);
    TrySkipTurn();
    mGameManager->DisableCue();
}
void V2SnookerRepositionState::Update() {
    S::SyncStep(
        *mGameManager, [this] { return mGameManager->AreSnookerBallResting; }, [this] { Proceed(); }, true);
}
void V2SnookerRepositionState::Exit() {
    V2SnookerState::Exit();
    DisableSkipTurn();
}
void V2SnookerRepositionState::Proceed() { mStateManager->ChangeState(Id(T::Gameplay)); }
void V2SnookerRepositionState::TurnTimerRunout() {
    V2SnookerState::TurnTimerRunout();
    if (mSnookerRules && mSnookerRules->IsFaul())
        DisplayFoulMessage(static_cast<int>(mSnookerRules->SnookyFoul().Foul),
                           static_cast<int>(mSnookerRules->SnookyFoul().Penalty));
    if (V2SnookerReposition* rep = V2SnookerReposition::Of(*mGameManager); rep && rep->IsActive())
        rep->DisableReposition();
    if (mGameManager->GamePlayerManager) mGameManager->GamePlayerManager->PassTurn();
    mStateManager->ChangeState(Id(T::Reposition));
}
void V2SnookerRepositionState::TurnSkipped() {
    V2SnookerState::TurnSkipped();
    if (V2SnookerReposition* rep = V2SnookerReposition::Of(*mGameManager); rep && rep->IsActive())
        rep->DisableReposition();
    if (mGameManager->GamePlayerManager) mGameManager->GamePlayerManager->PassTurn();
    mStateManager->ChangeState(Id(T::Reposition));
}

// 2: a shot.
void V2SnookerGameplayState::Enter() {
    V2SnookerState::Enter();
    if (mStateManager->PreviousState() != Id(T::Reposition)) mGameManager->SendTurnStart();
    if (mSnookerRules) mSnookerRules->BeginTurn();
    TrySkipTurn();
    mGameManager->DisableCue();
    S::EnableCueForThisPlayer(*mGameManager);
    mGameManager->BeginAgentTurnIfComputers();
}
void V2SnookerGameplayState::Exit() {
    V2SnookerState::Exit();
    DisableSkipTurn();
    if (mSnookerRules && mSnookerRules->HasLostTurn() && mGameManager->GamePlayerManager)
        mGameManager->GamePlayerManager->PassTurn();
}
void V2SnookerGameplayState::Proceed() {
    if (!mSnookerRules) return;
    mSnookerRules->EndTurn();
    if (mSnookerRules->IsGameOver()) return mStateManager->ChangeState(Id(T::Gameover));
    if (mSnookerRules->IsFaul()) {
        DisplayFoulMessage(static_cast<int>(mSnookerRules->SnookyFoul().Foul),
                           static_cast<int>(mSnookerRules->SnookyFoul().Penalty));
        if (mSnookerRules->BreakFoul()) return mStateManager->ChangeState(Id(T::Reposition));
        mSnookerRules->CanSkipTurn = true;
    }
    mStateManager->ChangeState(Id(T::Gameplay));
}
void V2SnookerGameplayState::TurnTimerRunout() {
    V2SnookerState::TurnTimerRunout();
    if (mSnookerRules && mSnookerRules->IsFaul())
        DisplayFoulMessage(static_cast<int>(mSnookerRules->SnookyFoul().Foul),
                           static_cast<int>(mSnookerRules->SnookyFoul().Penalty));
    mStateManager->ChangeState(Id(T::Gameplay));
}
void V2SnookerGameplayState::TurnSkipped() {
    V2SnookerState::TurnSkipped();
    mStateManager->ChangeState(Id(T::Gameplay));
}

// 3: end of the frame.
void V2SnookerGameoverState::Enter() {
    V2SnookerState::Enter();
    S::EnterGameOver(*mGameManager, [this] {
        if (mSnookerRules) mSnookerRules->EndGame();
    });
}
void V2SnookerGameoverState::TurnTimerRunout() {
    Logger::LogWarning("TurnTimerRunout can't happen in Game Over state");
}
void V2SnookerGameoverState::TurnSkipped() { Logger::LogWarning("TurnSkipped can't happen in Game Over state"); }

// 4: the players' breaks.
V2SnookerGuiUpdateState::V2SnookerGuiUpdateState(V2KorvelGameManager* gm) : V2SnookerState(StateType::GuiUpdate, gm) {
    if (!mSnookerRules) return;
    mSnookerRules->OnScoreUpdated.Add(mRuleEvents,
                                      [this](V2SnookerBall* ball, int point) { ScoreUpdated(ball, point); });
    mSnookerRules->OnTurnPassed.Add(mRuleEvents, [this] { TurnPassed(); });
}

void V2SnookerGuiUpdateState::Enter() {
    const V2PlayerManager* players = mGameManager->GamePlayerManager.get();
    if (IngameUIBase* ui = mGameManager->UI())
        ui->InitSnookerScoreboard(!players || players->ThisPlayer() == players->CurrentPlayer());
}

void V2SnookerGuiUpdateState::ScoreUpdated(V2SnookerBall* lastSpottedBall, int) {
    const V2PlayerManager* players = mGameManager->GamePlayerManager.get();
    if (!players) return;
    const bool thisPlayer = players->ThisPlayer() == players->CurrentPlayer();
    if (lastSpottedBall) {
        players->CurrentPlayer()->StreakPoints += static_cast<int>(lastSpottedBall->BallType);
        if (IngameUIBase* ui = mGameManager->UI())
            ui->AddBallToSnookerScoreboard(thisPlayer, static_cast<int>(lastSpottedBall->BallType));
    }
    RefreshScoreboard(thisPlayer);
}

void V2SnookerGuiUpdateState::TurnPassed() {
    const V2PlayerManager* players = mGameManager->GamePlayerManager.get();
    if (!players) return;
    players->ThisPlayer()->StreakPoints = 0;
    if (players->OtherPlayer()) players->OtherPlayer()->StreakPoints = 0;
    // The turn is about to pass: the board already shows the other side at the table.
    RefreshScoreboard(players->ThisPlayer() != players->CurrentPlayer());
}

void V2SnookerGuiUpdateState::RefreshScoreboard(bool leftPlayerTurn) {
    const V2PlayerManager* players = mGameManager->GamePlayerManager.get();
    IngameUIBase* ui = mGameManager->UI();
    if (!players || !ui || !players->OtherPlayer()) return;
    const V2KorvelPlayer& left = *players->ThisPlayer();
    const V2KorvelPlayer& right = *players->OtherPlayer();
    ui->UpdateSnookerScore(left.Points, right.Points, left.StreakPoints, right.StreakPoints, leftPlayerTurn);
}

} // namespace Quendra
