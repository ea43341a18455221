#include "match/v2_rule_state_support.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_camera_manager.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"

namespace Quendra {

void V2RuleStateSupport::SyncStep(V2KorvelGameManager& gm, const std::function<bool()>& ready,
                                  const std::function<void()>& proceed, bool approveAtOnce) {
    V2TurnSync& sync = gm.GameStateManager->TurnSync;
    const bool resting = gm.AreBallsResting && (!ready || ready());
    auto action = sync.Update(resting, approveAtOnce || gm.SyncApproved, [&gm, approveAtOnce] {
        if (!approveAtOnce) gm.ClientSendSyncTurn();
    });
    // Without a peer the snapshot counts as approved in the frame it is taken.
    if (action == V2TurnSync::Action::SnapshotDue && approveAtOnce) action = sync.Update(resting, true);
    if (action != V2TurnSync::Action::Proceed) return;
    proceed();
    if (approveAtOnce) gm.ApproveSync();
}

bool V2RuleStateSupport::IsCurrentTurn(const V2KorvelGameManager& gm, int turnNumber) {
    const int local = gm.GameStateManager ? gm.GameStateManager->TurnNumber : 0;
    if (turnNumber == local) return true;
    Logger::LogWarning(
        "Turn number doesn't match (Server-Client): " + std::to_string(turnNumber) + " - " + std::to_string(local),
        Logger::LogLevel::Debug_5);
    return false;
}

bool V2RuleStateSupport::IsMyTurn(const V2KorvelGameManager& gm) {
    return gm.GamePlayerManager && gm.GamePlayerManager->IsItMyTurn();
}

bool V2RuleStateSupport::IsHotseatsTurn(const V2KorvelGameManager& gm) {
    return gm.GamePlayerManager && gm.GamePlayerManager->IsItHotseatsTurn();
}

namespace {
std::string SeatName(const V2KorvelPlayer& player) {
    return Localization::Localize("ID_Player") +
           (player.PlayerType == QuendraNetwork::ClientType::Player1 ? " 1" : " 2");
}
} // namespace

std::string V2RuleStateSupport::OtherName(const V2KorvelGameManager& gm) {
    if (!gm.GamePlayerManager) return {};
    const auto other = gm.GamePlayerManager->OtherPlayer();
    return gm.Is(V2MatchKind::Hotseat) ? SeatName(*other) : other->Name();
}

std::string V2RuleStateSupport::Named(const char* key, const V2KorvelGameManager& gm) {
    return Localization::Format(Localization::Localize(key), {OtherName(gm)});
}

void V2RuleStateSupport::Message(V2KorvelGameManager& gm, const std::string& header, const std::string& text,
                                 float seconds) {
    if (IngameUIBase* ui = gm.UI()) ui->SetInfoMessageNoWait(header, text, seconds, false);
}

void V2RuleStateSupport::DisplayWhoseTurnMessage(V2KorvelGameManager& gm, bool isMyTurn, bool isHotseat) {
    IngameUIBase* ui = gm.UI();
    if (!ui) return;
    const char* key =
        isHotseat ? (isMyTurn ? "ID_Player1Turn" : "ID_Player2Turn") : (isMyTurn ? "ID_YourTurn" : "ID_OpponentTurn");
    if (gm.GameRules && gm.GameRules->IsFaul())
        ui->SetInfoMessage(Localization::Localize(key), "", ui->TurnMessageDuration());
    else ui->SetInfoMessageNoWait(Localization::Localize(key), "", ui->TurnMessageDuration(), false);
}

void V2RuleStateSupport::BallInHandMessage(V2KorvelGameManager& gm) {
    IngameUIBase* ui = gm.UI();
    if (!ui || !gm.GamePlayerManager) return;
    const std::string header = gm.Is(V2MatchKind::Hotseat)
                                   ? Localization::Format(Localization::Localize("ID_HeHasBallHand"),
                                                          {SeatName(*gm.GamePlayerManager->CurrentPlayer())})
                                   : Localization::Localize("ID_YouHaveBallHand");
    // Every state family opens with state 0; any other state before this one ended a shot.
    const bool afterShot = gm.GameStateManager && gm.GameStateManager->PreviousState() != 0;
    if (afterShot || gm.Is(V2MatchKind::Hotseat)) ui->SetInfoMessage(header, "", 6.0f);
    else ui->SetInfoMessageNoWait(header, "", 6.0f, false);
}

std::string V2RuleStateSupport::BallInHandLine(const V2KorvelGameManager& gm, bool ownFoul) {
    if (ownFoul) return Named("ID_HeHasBallHand", gm);
    // In hot-seat "you" would be ambiguous: the other seat fouled, so the first seat has the ball.
    if (gm.Is(V2MatchKind::Hotseat) && gm.GamePlayerManager)
        return Localization::Format(Localization::Localize("ID_HeHasBallHand"),
                                    {SeatName(*gm.GamePlayerManager->ThisPlayer())});
    return Localization::Localize("ID_YouHaveBallHand");
}

void V2RuleStateSupport::DisplayTimerRunoutMessage(V2KorvelGameManager& gm, const std::string& ownText,
                                                   const std::string& otherText) {
    if (IsMyTurn(gm)) Message(gm, Localization::Localize("ID_YouRunOfTime"), ownText, 2.0f);
    else Message(gm, Named("ID_HeRunOfTime", gm), otherText, 2.0f);
}

void V2RuleStateSupport::EnableCueForThisPlayer(V2KorvelGameManager& gm) {
    if (IsMyTurn(gm) || IsHotseatsTurn(gm)) gm.EnableCue();
}

void V2RuleStateSupport::BreakMessage(V2KorvelGameManager& gm, const std::string& text, float seconds) {
    IngameUIBase* ui = gm.UI();
    if (!ui) return;
    const char* header = IsMyTurn(gm) ? "ID_YouBreak" : (IsHotseatsTurn(gm) ? "ID_HotseatBreak" : "ID_OpponentBreak");
    ui->SetInfoMessage(Localization::Localize(header), text, seconds);
}

void V2RuleStateSupport::EnterGameOver(V2KorvelGameManager& gm, const std::function<void()>& settle) {
    gm.DisableCue();
    if (IngameUIBase* ui = gm.UI()) ui->StopTimer();
    V2StateManager& sm = *gm.GameStateManager;
    if (sm.IsGameOver) return;
    settle();
    gm.ReportGameResult();
    sm.IsGameOver = true;
}

void V2RuleStateSupport::Log(const char* stateName, const char* what) {
    Logger::Log(std::string(stateName) + " " + what, Logger::LogLevel::Debug_5);
}

void V2RuleStateSupport::StopWandering(V2KorvelGameManager& gm) {
    if (V2CameraManager* cameras = gm.GameCameraManager.Get()) cameras->StopWandering();
}

} // namespace Quendra
