#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_nine_ball_state.h"
#include "match/v2_player_manager.h"
#include "match/v2_rule_state_support.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "match/v2_camera_manager.h"

#include <iterator>

namespace Quendra {

using S = V2RuleStateSupport;
using Foul = QuendraNetwork::NineBallFoul;

namespace {
constexpr int Id(V2NineBallState::StateType t) { return static_cast<int>(t); }
using T = V2NineBallState::StateType;
} // namespace

V2NineBallState::V2NineBallState(StateType type, V2KorvelGameManager* gameManager)
    : mStateType(type), mGameManager(gameManager) {
    if (gameManager) {
        mStateManager = gameManager->GameStateManager.get();
        mNineBallRules = dynamic_cast<V2NineBallRules*>(gameManager->GameRules.get());
    }
}

const char* V2NineBallState::Name() const {
    static const char* names[] = {"Start",          "BreakReposition", "Break",    "Gameplay",
                                  "FaulReposition", "Gameover",        "GuiUpdate"};
    return names[static_cast<int>(mStateType)];
}

void V2NineBallState::Enter() {
    S::Log(Name(), "Enter");
    mStateManager->TurnSync.Reset();
}

void V2NineBallState::Exit() {
    S::Log(Name(), "Exit");
    mStateManager->TurnSync.Reset();
}

void V2NineBallState::Proceed() { S::Log(Name(), "Proceed"); }

void V2NineBallState::Update() {
    S::SyncStep(
        *mGameManager, [this] { return mGameManager->IsNineBallResting; }, [this] { Proceed(); });
}

void V2NineBallState::RepositionUpdate() {
    S::SyncStep(
        *mGameManager, [this] { return mGameManager->IsNineBallResting; }, [this] { Proceed(); }, true);
}

void V2NineBallState::NotifyTurnTimerRunout(int turnNumber) {
    if (S::IsCurrentTurn(*mGameManager, turnNumber)) TurnTimerRunout();
}

void V2NineBallState::NotifyTurnSkipped(int) { Logger::LogWarning("Can't nts in NineBall"); }

void V2NineBallState::NotifyTurnChanged(bool isMyTurn, bool isHotseat) { DisplayWhoseTurnMessage(isMyTurn, isHotseat); }

void V2NineBallState::TurnTimerRunout() {
    DisplayTimerRunoutMessage();
    if (mNineBallRules) mNineBallRules->EndTurn();
}

void V2NineBallState::DisplayWhoseTurnMessage(bool isMyTurn, bool isHotseat) {
    S::DisplayWhoseTurnMessage(*mGameManager, isMyTurn, isHotseat);
}

void V2NineBallState::DisplayTimerRunoutMessage() {
    S::DisplayTimerRunoutMessage(*mGameManager, S::Named("ID_HeHasBallHand", *mGameManager),
                                 Localization::Localize("ID_YouHaveBallHand"));
}

void V2NineBallState::DisplayFoulMessage(int foul) {
    struct Headers {
        const char* own;
        const char* opponent;
        bool named;
    };
    static constexpr Headers kHeaders[] = {
        {"", "", false},
        {"ID_CueNotStrike", "ID_CueNotStrike", false},
        {"ID_NoHitRailBreak", "ID_NoHitRailBreak", false},
        {"ID_NoHitRail", "ID_NoHitRail", false},
        {"ID_YouPottedCueBall", "ID_HePottedCueBall", true},
        {"ID_YouDroppedBall", "ID_HeDroppedBall", true},
        {"ID_YouHitWrongBallFirst", "ID_HeHitWrongBallFirst", true},
    };
    const bool own = S::IsMyTurn(*mGameManager);
    std::string header;
    if (foul >= 1 && foul < static_cast<int>(std::size(kHeaders))) {
        const Headers& h = kHeaders[foul];
        header = own       ? Localization::Localize(h.own)
                 : h.named ? S::Named(h.opponent, *mGameManager)
                           : Localization::Localize(h.opponent);
    }
    S::Message(*mGameManager, header, S::BallInHandLine(*mGameManager, own), 2.0f);
}

void V2NineBallState::ExitPassingTurn() {
    V2NineBallState::Exit();
    if (mNineBallRules && mNineBallRules->HasLostTurn() && mGameManager->GamePlayerManager)
        mGameManager->GamePlayerManager->PassTurn();
    mStateManager->SendTurnStart = true;
}

int V2NineBallState::NextStateAfterShot() {
    V2NineBallRules* rules = mNineBallRules;
    rules->EndTurn();
    if (rules->GameOverFlag() && !rules->IsTurnContinue()) return Id(T::Gameover);
    if (!rules->IsFaul()) return Id(T::Gameplay);
    DisplayFoulMessage(rules->GetFoulType());
    return Id(T::FaulReposition);
}

// 0: start.
void V2NineBallStartState::Enter() {
    V2NineBallState::Enter();
    S::StopWandering(*mGameManager);
    mStateManager->TurnSync.Request();
    mGameManager->DisableCue();
    if (IngameUIBase* ui = mGameManager->UI()) ui->OpponentArrived = true;
}
void V2NineBallStartState::Proceed() {
    V2NineBallState::Proceed();
    mStateManager->ChangeState(Id(T::BreakReposition));
}
void V2NineBallStartState::TurnTimerRunout() {
    Logger::LogWarning("Timer can't run out in StartState", Logger::LogLevel::Debug_5);
}

// 1: ball in hand behind the head string before the break.
void V2NineBallBreakRepositionState::Enter() {
    V2NineBallState::Enter();
    mGameManager->SendTurnStart();
    if (IngameUIBase* ui = mGameManager->UI()) S::BreakMessage(*mGameManager, ui->GetGoodLuckMessage(), 7.0f);
    const bool newUserBreaks =
        S::IsMyTurn(*mGameManager) ? mGameManager->IsNewUser() : mGameManager->IsOpponentNewUser();
    if (newUserBreaks) {
        mGameManager->ResetTable();
        Proceed();
        if (V2CameraManager* cameras = mGameManager->GameCameraManager.Get())
            cameras->SwitchState(V2CamManagerState::Aim);
        if (mNineBallRules) mNineBallRules->StartLowestIndicator();
        return;
    }
    mGameManager->StartEightballBreakReposition();
    if (mNineBallRules) mNineBallRules->StartLowestIndicator();
    mGameManager->DisableCue();
}
void V2NineBallBreakRepositionState::Exit() {
    V2NineBallState::Exit();
    mStateManager->SendTurnStart = false;
}
void V2NineBallBreakRepositionState::Proceed() {
    V2NineBallState::Proceed();
    mStateManager->ChangeState(Id(T::Break));
}
void V2NineBallBreakRepositionState::TurnTimerRunout() {
    V2NineBallState::TurnTimerRunout();
    if (mGameManager->GamePlayerManager) mGameManager->GamePlayerManager->PassTurn();
    mStateManager->ChangeState(Id(T::FaulReposition));
}

// 2: the break shot.
void V2NineBallBreakState::Enter() {
    V2NineBallState::Enter();
    if (mStateManager->SendTurnStart) mGameManager->SendTurnStart();
    if (mNineBallRules) {
        mNineBallRules->BeginTurn();
        mNineBallRules->SetBreakShot(true);
    }
    mGameManager->DisableCue();
    S::EnableCueForThisPlayer(*mGameManager);
    mGameManager->BeginAgentTurnIfComputers();
}
void V2NineBallBreakState::Proceed() {
    V2NineBallState::Proceed();
    mStateManager->ChangeState(NextStateAfterShot());
}
void V2NineBallBreakState::TurnTimerRunout() {
    V2NineBallState::TurnTimerRunout();
    mStateManager->ChangeState(Id(T::FaulReposition));
}

// 3: a normal shot.
void V2NineBallGameplayState::Enter() {
    V2NineBallState::Enter();
    if (mStateManager->SendTurnStart) mGameManager->SendTurnStart();
    if (mNineBallRules) mNineBallRules->BeginTurn();
    mGameManager->DisableCue();
    S::EnableCueForThisPlayer(*mGameManager);
    mGameManager->BeginAgentTurnIfComputers();
}
void V2NineBallGameplayState::Proceed() {
    V2NineBallState::Proceed();
    mStateManager->ChangeState(NextStateAfterShot());
}
void V2NineBallGameplayState::TurnTimerRunout() {
    V2NineBallState::TurnTimerRunout();
    mStateManager->ChangeState(Id(T::FaulReposition));
}

// 4: ball in hand anywhere after a foul.
void V2NineBallFaulRepositionState::Enter() {
    V2NineBallState::Enter();
    mGameManager->SendTurnStart();
    mGameManager->StartEightballFreeReposition();
    if (mNineBallRules) mNineBallRules->StartLowestIndicator();
    mGameManager->DisableCue();
}
void V2NineBallFaulRepositionState::Exit() {
    V2NineBallState::Exit();
    mStateManager->SendTurnStart = false;
}
void V2NineBallFaulRepositionState::Proceed() {
    V2NineBallState::Proceed();
    mStateManager->ChangeState(Id(T::Gameplay));
}
void V2NineBallFaulRepositionState::TurnTimerRunout() {
    V2NineBallState::TurnTimerRunout();
    if (mGameManager->GamePlayerManager) mGameManager->GamePlayerManager->PassTurn();
    mStateManager->ChangeState(Id(T::FaulReposition));
}

// 5: game over; a nine-ball result is the shooter's win.
void V2NineBallGameoverState::Enter() {
    V2NineBallState::Enter();
    S::EnterGameOver(*mGameManager, [this] {
        if (mNineBallRules) mNineBallRules->SetPlayerResults(mNineBallRules->PlayerGameResult());
    });
}
void V2NineBallGameoverState::TurnTimerRunout() {
    Logger::LogWarning("TurnTimerRunout can't happen in Game Over state", Logger::LogLevel::Debug_5);
}

// 6: scoreboard.
void V2NineBallGuiUpdateState::Enter() {
    if (IngameUIBase* ui = mGameManager->UI()) ui->InitNineBallScoreboard();
}

} // namespace Quendra
