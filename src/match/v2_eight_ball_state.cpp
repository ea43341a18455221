#include "match/v2_eight_ball_state.h"
#include "match/v2_rule_state_support.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"

namespace Quendra {

using Foul = QuendraNetwork::EightBallFoul;

V2EightBallState::V2EightBallState(StateType type, V2KorvelGameManager* gameManager)
    : mStateType(type), mGameManager(gameManager) {
    if (gameManager) {
        mStateManager = gameManager->GameStateManager.get();
        mEightballRules = dynamic_cast<V2EightBallRules*>(gameManager->GameRules.get());
    }
}

void V2EightBallState::Enter() { mStateManager->TurnSync.Reset(); }

void V2EightBallState::Exit() { mStateManager->TurnSync.Reset(); }

void V2EightBallState::Update() {
    V2KorvelGameManager* gm = mGameManager;
    const auto action =
        mStateManager->TurnSync.Update(gm->AreBallsResting, gm->SyncApproved, [gm] { gm->ClientSendSyncTurn(); });
    if (action == V2TurnSync::Action::Proceed) Proceed();
}

void V2EightBallState::RepositionUpdate() {
    // The placement is its own record: nothing to send once the ball rests, and it approves itself.
    if (mStateManager->TurnSync.Update(mGameManager->AreBallsResting, true) != V2TurnSync::Action::Proceed) return;
    Proceed();
    mGameManager->ApproveSync();
}

void V2EightBallState::NotifyTurnTimerRunout(int turnNumber) {
    if (turnNumber == mStateManager->TurnNumber) TurnTimerRunout();
}

void V2EightBallState::NotifyTurnSkipped(int) { Logger::LogWarning("Can't nts in Eightball"); }

void V2EightBallState::NotifyTurnChanged(bool isMyTurn, bool isHotseat) {
    DisplayWhoseTurnMessage(isMyTurn, isHotseat);
}

void V2EightBallState::TurnTimerRunout() {
    DisplayTimerRunoutMessage();
    if (mEightballRules) mEightballRules->EndTurn();
}

void V2EightBallState::DisplayWhoseTurnMessage(bool isMyTurn, bool isHotseat) {
    V2RuleStateSupport::DisplayWhoseTurnMessage(*mGameManager, isMyTurn, isHotseat);
}

void V2EightBallState::DisplayTimerRunoutMessage() {
    V2RuleStateSupport::DisplayTimerRunoutMessage(*mGameManager,
                                                  V2RuleStateSupport::Named("ID_HeHasBallHand", *mGameManager),
                                                  Localization::Localize("ID_YouHaveBallHand"));
}

std::string V2EightBallState::FoulHeader(int foul, bool own) const {
    struct Headers {
        const char* own;
        const char* opponent;
        bool named;
    };
    static constexpr Headers kHeaders[] = {
        {"", "", false},
        {"ID_SnookerYouHitWrong", "ID_HeHitWrong", true},
        {"ID_YouNeedToHit", "ID_HeHitWrong", true},
        {"ID_CueNotStrike", "ID_CueNotStrike", false},
        {"ID_YouPottedCueBall", "ID_HePottedCueBall", true},
        {"ID_YouDroppedBall", "ID_HeDroppedBall", true},
        {"ID_NoHitRail", "ID_NoHitRail", false},
        {"ID_NoHitRailBreak", "ID_NoHitRailBreak", false},
        {"ID_YouFaulBreak", "ID_HeFaulBreak", true},
        {"ID_BreakEightballPocketed", "ID_BreakEightballPocketed", false},
    };
    if (foul < 1 || foul >= static_cast<int>(std::size(kHeaders))) return {};
    const Headers& h = kHeaders[foul];
    if (own && foul == static_cast<int>(Foul::HIT_OTHER)) {
        const std::string group = mGameManager->GamePlayerManager->ThisPlayer()->GetBallTypeSingularString(true);
        return Localization::Format(Localization::Localize(h.own), {group});
    }
    if (own) return Localization::Localize(h.own);
    return h.named ? V2RuleStateSupport::Named(h.opponent, *mGameManager) : Localization::Localize(h.opponent);
}

void V2EightBallState::DisplayFoulMessage(int foul) {
    IngameUIBase* ui = mGameManager->UI();
    if (!ui) return;
    const bool own = V2RuleStateSupport::IsMyTurn(*mGameManager);
    ui->SetInfoMessageNoWait(FoulHeader(foul, own), V2RuleStateSupport::BallInHandLine(*mGameManager, own), 2.0f,
                             false);
}

void V2EightBallState::DisplayLossMessage() {
    IngameUIBase* ui = mGameManager->UI();
    const V2EightBallRules* rules = mEightballRules;
    if (!ui || !rules) return;
    const bool foul = rules->IsFaul();
    if (rules->PlayerGameResult() != QuendraNetwork::PlayerGameResultType::Lost && !foul) return;
    const bool own = V2RuleStateSupport::IsMyTurn(*mGameManager);
    std::string header;
    if (foul) header = FoulHeader(rules->GetFoulType(), own);
    // With the group cleared, only the 8 off the table loses without a foul.
    else if (rules->CanHitBall8()) header = FoulHeader(static_cast<int>(Foul::JUMP_OFF_TABLE), own);
    else if (own) header = Localization::Localize("ID_YouPottedEightEarly");
    else header = V2RuleStateSupport::Named("ID_HePottedEightEarly", *mGameManager);
    ui->SetInfoMessageNoWait(header, "", 2.0f, false);
}

void V2EightBallState::EnableCueForThisPlayer() {
    const V2PlayerManager* players = mGameManager->GamePlayerManager.get();
    if (players && (players->IsItMyTurn() || players->IsItHotseatsTurn())) mGameManager->EnableCue();
}

void V2EightBallState::DisableCue() { mGameManager->DisableCue(); }

void V2EightBallState::ExitPassingTurn() {
    V2EightBallState::Exit();
    if (mEightballRules && mEightballRules->HasLostTurn() && mGameManager->GamePlayerManager)
        mGameManager->GamePlayerManager->PassTurn();
    mStateManager->SendTurnStart = true;
}

int V2EightBallState::NextStateAfterShot(bool isBreak) {
    V2EightBallRules* rules = mEightballRules;
    rules->EndTurn();
    if (rules->IsGameOver()) {
        DisplayLossMessage();
        return static_cast<int>(StateType::Gameover);
    }
    if (!rules->IsFaul()) return static_cast<int>(StateType::Gameplay);
    const int foul = rules->GetFoulType();
    DisplayFoulMessage(foul);
    if (isBreak && (rules->FaulType() == Foul::BREAK_FAUL || rules->FaulType() == Foul::BREAK_EIGHTBALL_POCKETED)) {
        mGameManager->ResetTable();
        return static_cast<int>(StateType::BreakReposition);
    }
    return static_cast<int>(StateType::FaulReposition);
}

} // namespace Quendra
