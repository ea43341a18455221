/*
 * Carries the part of a turn that the states share: holding a turn until the table rests and its
 * record is approved, wording the turn messages, and closing the match. The functions keep no
 * state of their own; they work through V2MatchView, mainly on the TurnSync and IsGameOver of its
 * state manager. SyncStep and EnterGameOver need that state manager to exist, while the message
 * functions do nothing without a UI. Messages go out by SetInfoMessage, which queues behind the
 * one on screen, or SetInfoMessageNoWait, which does not.
 */
#include "match/v2_rule_state_support.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_camera_manager.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"

namespace Quendra {

void V2RuleStateSupport::SyncStep(V2MatchView& gm, const std::function<bool()>& ready,
                                  const std::function<void()>& proceed, bool approveAtOnce) {
    // TurnSync belongs to the state manager, so the progress of the sync outlives this call and a
    // state can run the step again until it yields Proceed.
    V2TurnSync& sync = gm.States()->TurnSync;
    // An empty `ready` counts as true, and a given one is asked only once the balls rest.
    const bool resting = gm.AreBallsResting() && (!ready || ready());
    // With approveAtOnce the callback sends nothing and approval is passed as already given;
    // otherwise the step depends on IsSyncApproved.
    auto action = sync.Update(resting, approveAtOnce || gm.IsSyncApproved(), [&gm, approveAtOnce] {
        if (!approveAtOnce) gm.Turns().ClientSendSyncTurn();
    });
    // Without a peer the snapshot counts as approved in the frame it is taken.
    if (action == V2TurnSync::Action::SnapshotDue && approveAtOnce) action = sync.Update(resting, true);
    if (action != V2TurnSync::Action::Proceed) return;
    // The state moves on first and the approval follows, so ApproveSync already meets whatever
    // `proceed` changed.
    proceed();
    if (approveAtOnce) gm.Turns().ApproveSync();
}

bool V2RuleStateSupport::IsCurrentTurn(const V2MatchView& gm, int turnNumber) {
    // Without a state manager the local turn is 0, so only a notice for turn 0 matches. With local
    // turn 5, a notice for turn 4 is logged and answered with false.
    const int local = gm.States() ? gm.States()->TurnNumber : 0;
    if (turnNumber == local) return true;
    Logger::LogWarning(
        "Turn number doesn't match (Server-Client): " + std::to_string(turnNumber) + " - " + std::to_string(local),
        Logger::LogLevel::Debug_5);
    return false;
}

bool V2RuleStateSupport::IsMyTurn(const V2MatchView& gm) { return gm.Players() && gm.Players()->IsItMyTurn(); }

bool V2RuleStateSupport::IsHotseatsTurn(const V2MatchView& gm) {
    return gm.Players() && gm.Players()->IsItHotseatsTurn();
}

namespace {
std::string SeatName(const V2KorvelPlayer& player) {
    // Any type but Player1 reads as seat 2, so this suits only matches with two seats.
    return Localization::Localize("ID_Player") +
           (player.PlayerType == QuendraNetwork::ClientType::Player1 ? " 1" : " 2");
}
} // namespace

std::string V2RuleStateSupport::OtherName(const V2MatchView& gm) {
    if (!gm.Players()) return {};
    // Once there is a player manager, it must also have another player, since the result is used
    // directly.
    const auto other = gm.Players()->OtherPlayer();
    return gm.Is(V2MatchKind::Hotseat) ? SeatName(*other) : other->Name();
}

std::string V2RuleStateSupport::Named(const char* key, const V2MatchView& gm) {
    return Localization::Format(Localization::Localize(key), {OtherName(gm)});
}

void V2RuleStateSupport::Message(V2MatchView& gm, const std::string& header, const std::string& text, float seconds) {
    if (IngameUIBase* ui = gm.UI()) ui->SetInfoMessageNoWait(header, text, seconds, false);
}

void V2RuleStateSupport::DisplayWhoseTurnMessage(V2MatchView& gm, bool isMyTurn, bool isHotseat) {
    IngameUIBase* ui = gm.UI();
    if (!ui) return;
    // In hot-seat isMyTurn selects the seat rather than the device: true gives the Player 1 text
    // and false the Player 2 text.
    const char* key =
        isHotseat ? (isMyTurn ? "ID_Player1Turn" : "ID_Player2Turn") : (isMyTurn ? "ID_YourTurn" : "ID_OpponentTurn");
    if (gm.Rules() && gm.Rules()->IsFaul())
        ui->SetInfoMessage(Localization::Localize(key), "", ui->TurnMessageDuration());
    else ui->SetInfoMessageNoWait(Localization::Localize(key), "", ui->TurnMessageDuration(), false);
}

void V2RuleStateSupport::BallInHandMessage(V2MatchView& gm) {
    IngameUIBase* ui = gm.UI();
    if (!ui || !gm.Players()) return;
    // Only hot-seat names the player on turn. The other text says "you", so outside hot-seat this
    // must be called only on the device whose player places the ball.
    const std::string header = gm.Is(V2MatchKind::Hotseat)
                                   ? Localization::Format(Localization::Localize("ID_HeHasBallHand"),
                                                          {SeatName(*gm.Players()->CurrentPlayer())})
                                   : Localization::Localize("ID_YouHaveBallHand");
    // Every state family opens with state 0; any other state before this one ended a shot.
    const bool afterShot = gm.States() && gm.States()->PreviousState() != 0;
    // A previous state of 3, for example, means a shot came before, and the message queues. With 0
    // it shows at once unless the match is hot-seat.
    if (afterShot || gm.Is(V2MatchKind::Hotseat)) ui->SetInfoMessage(header, "", 6.0f);
    else ui->SetInfoMessageNoWait(header, "", 6.0f, false);
}

std::string V2RuleStateSupport::BallInHandLine(const V2MatchView& gm, bool ownFoul) {
    if (ownFoul) return Named("ID_HeHasBallHand", gm);
    // In hot-seat "you" would be ambiguous: the other seat fouled, so the first seat has the ball.
    if (gm.Is(V2MatchKind::Hotseat) && gm.Players())
        return Localization::Format(Localization::Localize("ID_HeHasBallHand"),
                                    {SeatName(*gm.Players()->ThisPlayer())});
    return Localization::Localize("ID_YouHaveBallHand");
}

void V2RuleStateSupport::DisplayTimerRunoutMessage(V2MatchView& gm, const std::string& ownText,
                                                   const std::string& otherText) {
    if (IsMyTurn(gm)) Message(gm, Localization::Localize("ID_YouRunOfTime"), ownText, 2.0f);
    else Message(gm, Named("ID_HeRunOfTime", gm), otherText, 2.0f);
}

void V2RuleStateSupport::EnableCueForThisPlayer(V2MatchView& gm) {
    if (IsMyTurn(gm) || IsHotseatsTurn(gm)) gm.Commands().EnableCue();
}

void V2RuleStateSupport::BreakMessage(V2MatchView& gm, const std::string& text, float seconds) {
    IngameUIBase* ui = gm.UI();
    if (!ui) return;
    // The own turn is tested before the hot-seat one, so when both hold the "you" header wins.
    const char* header = IsMyTurn(gm) ? "ID_YouBreak" : (IsHotseatsTurn(gm) ? "ID_HotseatBreak" : "ID_OpponentBreak");
    ui->SetInfoMessage(Localization::Localize(header), text, seconds);
}

void V2RuleStateSupport::EnterGameOver(V2MatchView& gm, const std::function<void()>& settle) {
    // The cue and timer are stopped before the IsGameOver test, so each entry stops them again
    // even when the result has long been reported.
    gm.Commands().DisableCue();
    if (IngameUIBase* ui = gm.UI()) ui->StopTimer();
    V2StateManager& sm = *gm.States();
    if (sm.IsGameOver) return;
    // `settle` must come before the report, which would otherwise go out without the settled
    // result. The flag is set last and keeps a second entry from settling or reporting again.
    settle();
    gm.Commands().ReportGameResult();
    sm.IsGameOver = true;
}

void V2RuleStateSupport::Log(const char* stateName, const char* what) {
    Logger::Log(std::string(stateName) + " " + what, Logger::LogLevel::Debug_5);
}

void V2RuleStateSupport::StopWandering(V2MatchView& gm) {
    if (V2CameraManager* cameras = gm.Cameras()) cameras->StopWandering();
}

} // namespace Quendra
