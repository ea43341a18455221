// Ball reports, turn synchronisation, run-out, skip, inactivity and concede of V2KorvelGameManager.
#include "match/v2_korvel_game_manager.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/v2_practice_mode.h"
#include "platform/engine/game_object.h"
#include "realtime/records/eight_ball_rule_data.h"
#include "realtime/records/reset_sync_data.h"
#include "realtime/records/turn_start_data.h"
#include "realtime/v2_multi_session_client.h"
#include "web/records/bet.h"
#include "web/records/match_data.h"
#include "web/web_api_connection.h"
#include "table/v2_ball.h"
#include "table/v2_camera_manager.h"
#include "table/v2_cue.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

using QuendraService::GameType;

namespace {
// Rules judge only the kinds without a judge of their own.
template <class F>
void ToRules(V2KorvelGameManager& gm, F&& call) {
    // The one gate between the ball reports and the rules. It stops the call to the rules alone:
    // in practice, challenge and tutorial the reports below still reach the interface, the cameras
    // and the event listeners.
    if (gm.IsPractice || gm.IsChallenge || gm.IsTutorial || !gm.GameRules) return;
    call(*gm.GameRules);
}
} // namespace

// The order is interface, rules, listeners, so whoever listens to BallPocketed finds the rules
// already informed. Reports come from the table and also from ApplySyncTurnRoutine, which calls
// this while the ball is still in play.
void V2KorvelGameManager::InformBallPocketed(GameObject* ball) {
    if (AmericanGameType)
        if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->AddBallToBed(V2EightBallRules::BallNumberOf(ball));
    ToRules(*this, [ball](V2IGameRules& r) { r.OnBallPocketed(ball); });
    BallPocketed.Invoke(ball);
    // Practice mode knows the ball by its name, so a null object has to be ruled out here first.
    if (IsPractice && ball)
        if (V2PracticeMode* practice = GamePracticeMode.Get()) practice->OnBallPocketed(ball->Name());
}

void V2KorvelGameManager::InformBallJumpOffTable(GameObject* ball) {
    Quendra::IngameUIManager* ui = IngameUIManager.Get();
    if (AmericanGameType && ui) ui->AddBallToBed(V2EightBallRules::BallNumberOf(ball));
    // On a pocketless practice table any ball that falls off replays the shot. On tables with
    // pockets a replay follows from the cue ball's own reports instead.
    if (IsPractice && PocketlessGameType && ui) ui->PracticeReplayShot();
    ToRules(*this, [ball](V2IGameRules& r) { r.OnBallJumpOffTable(ball); });
    BallJumpOffTable.Invoke(ball);
}

// A camera chasing the cue ball has nothing left to chase.
void V2KorvelGameManager::SelectTopCameraIfTracking() {
    if (V2CameraManager* cameras = GameCameraManager.Get(); cameras && cameras->IsTrackingCam())
        cameras->SelectCamera(V2CameraType::TopCam);
}

// In practice the shot is replayed in place of a foul, since the rules are not asked there. The
// camera is switched before the event goes out, so listeners no longer find it tracking a ball
// that has left the table.
void V2KorvelGameManager::InformCueBallPocketed() {
    if (IsPractice)
        if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->PracticeReplayShot();
    ToRules(*this, [](V2IGameRules& r) { r.OnCueBallPocketed(); });
    SelectTopCameraIfTracking();
    CueBallPocketed.Invoke();
}

// Keeps the same order as InformCueBallPocketed: replay, rules, camera, event.
void V2KorvelGameManager::InformCueBallJumpOffTable() {
    if (IsPractice)
        if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->PracticeReplayShot();
    ToRules(*this, [](V2IGameRules& r) { r.OnCueBallJumpOffTable(); });
    SelectTopCameraIfTracking();
    CueBallJumpOffTable.Invoke();
}

// Cue ball contacts and the two rail reports go to the rules alone and raise no event, so in the
// single-player kinds they have no effect.
void V2KorvelGameManager::InformCueBallHit(GameObject* other, GameObject* cueBall) {
    ToRules(*this, [&](V2IGameRules& r) { r.OnCueBallHit(other, cueBall); });
}

void V2KorvelGameManager::InformCueBallHitRails() {
    ToRules(*this, [](V2IGameRules& r) { r.OnCueBallHitRails(); });
}

void V2KorvelGameManager::InformBallHitRails(GameObject* ball) {
    ToRules(*this, [ball](V2IGameRules& r) { r.OnBallHitRails(ball); });
}

// Follows a local and a received shot alike. Clearing AreBallsResting starts the rest detection at
// the next fixed step of a started match, and SyncRequest is raised for the state machine. The cue
// is disabled at the end so that no second shot can be played while the balls roll.
void V2KorvelGameManager::OnShotApplied() {
    AreBallsResting = false;
    GameStateManager->SyncRequest = true;
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) {
        ui->StopTimer();
        ui->ResetPowerBar(true);
        ui->UpdateItemStats();
    }
    DisableCue();
}

void V2KorvelGameManager::InformWebServerPlayerHitBall() {
    if (!mFirstHitReported) {
        if (IsTutorial) SendPlayerState(QuendraService::PlayerState::TutorialBallHit);
    }
    // Set by the first shot in a match of any kind, so the tutorial's state is sent once at most:
    // the first shot sends it, the second finds the flag set.
    mFirstHitReported = true;
}

// True when four things hold together: the cue ball is on the table (in the pocketless types both
// the white and the yellow), the turn's sync is approved, the balls rest, and the turn belongs to
// this device. Without a player manager nobody has the turn and the answer is false.
bool V2KorvelGameManager::IsAvailableToPlay() const {
    const auto onTable = [](const Ref<V2CueBall>& ball) { return ball && ball->GetBallState() == BallState::OnTable; };
    if (!onTable(WhiteBall) || (PocketlessGameType && !onTable(YellowBall))) return false;
    const bool turn = GamePlayerManager && (GamePlayerManager->IsItMyTurn() || GamePlayerManager->IsItHotseatsTurn());
    return SyncApproved && AreBallsResting && turn;
}

void V2KorvelGameManager::EnableCue() {
    mCueEnabled = true;
    if (V2Cue* cue = Cue.Get()) cue->EnableCue();
}

void V2KorvelGameManager::DisableCue() {
    mCueEnabled = false;
    if (V2Cue* cue = Cue.Get()) cue->DisableCue();
}

// The cue object's own answer goes before the flag, which speaks just for a scene without a cue.
bool V2KorvelGameManager::IsCueEnabled() const {
    const V2Cue* cue = Cue.Get();
    return cue ? cue->IsCueEnabled() : mCueEnabled;
}


// Closes the turn's sync. A local match approves itself at once. Online the approval is withdrawn,
// which keeps IsAvailableToPlay false until ApproveSync, or a snapshot applied with setApproved,
// gives it back. Of the game types, eight-ball sends its rule data with it from here.
void V2KorvelGameManager::ClientSendSyncTurn() {
    if (IsVersusAI || IsHotseat) {
        SyncApproved = true;
        return;
    }
    V2MultiSessionClient* session = ClientConnection.Get();
    if (TheGameType == GameType::EightBall) {
        auto* rules = dynamic_cast<V2EightBallRules*>(GameRules.get());
        if (session && rules) session->SendEightBallSyncTurn(rules->GetEightBallRuleData());
    }
    SyncApproved = false;
}

// Sets the local flag and confirms to the session in one step, so the two do not drift apart.
// ApplyResetSyncTurn ends with it.
void V2KorvelGameManager::ApproveSync() {
    Logger::Log("Sync approved.", Logger::LogLevel::Debug_5);
    SyncApproved = true;
    if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendConfirmSyncApprove();
}

// Informs the player and nothing more: approval, turn and state stay as they are.
void V2KorvelGameManager::OutOfSync() {
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get())
        ui->SetInfoMessageNoWait(Localization::Localize("ID_OutOfSync"), Localization::Localize("ID_MayReturnLobby"), 2.0f, false);
}

void V2KorvelGameManager::SendTurnStart() {
    // The number is raised before it is sent, so the message names the turn that begins: after
    // turn 4 it carries 5. Local matches count as well, because SendTimeExpired and SendSkipTurn
    // pass this number on.
    GameStateManager->TurnNumber += 1;
    if (!IsVersusAI && !IsHotseat && GamePlayerManager)
        if (V2MultiSessionClient* session = ClientConnection.Get())
            session->SendTurnStart(QuendraNetwork::TurnStartData(GameStateManager->TurnNumber,
                                                                 GamePlayerManager->CurrentPlayer()->PlayerType));
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->NotifyTurnStart();
}



// The local player's end of a placement: it is applied here first and then sent. A placement made
// elsewhere goes straight to ApplyEndReposition, which sends nothing back.
void V2KorvelGameManager::EndReposition(Vector3 position, std::function<void()> callback) {
    ApplyEndReposition(position, std::move(callback));
    if (IsVersusAI || IsHotseat) return;
    if (V2MultiSessionClient* session = ClientConnection.Get()) {
        // The placement is noted on the session before the message goes out, so it can already be
        // read there when the sending starts.
        session->RepositionExists = true;
        session->LastRepositionPos = position;
        session->SendEndReposition(position);
    }
    RepositionEnded.Invoke();
}

void V2KorvelGameManager::ApplyResetSyncTurn(const QuendraNetwork::ResetSyncData& reset, bool fullSync) {
    if (GamePlayerManager) GamePlayerManager->SetTurn(reset.CurrentPlayerID);
    if (reset.TurnNumber < 0) {
        Logger::LogError("Reset with a negative turn number; dropped");
        return;
    }
    GameStateManager->TurnNumber = reset.TurnNumber;
    if (fullSync) {
        // Both names are checked before either is used, so an unknown one leaves the state machine
        // where it was instead of half changed.
        if (!GameStateManager->HasState(reset.CurrentGameState) || !GameStateManager->HasState(reset.PreviousGameState)) {
            Logger::LogError("Reset names an unknown state; states left as they are");
        } else {
            GameStateManager->ChangeState(reset.CurrentGameState);
            // Runs after ChangeState so that the current and previous state end up as the record
            // gives them, whatever the change itself has noted. SyncSent follows last for the same
            // reason.
            GameStateManager->SetStates(reset.CurrentGameState, reset.PreviousGameState);
            GameStateManager->SyncSent = reset.SyncSent;
        }
    }
    ApproveSync();
}

void V2KorvelGameManager::UpdateEightBallRuleData(const QuendraNetwork::EightBallRuleData& record) {
    auto* rules = dynamic_cast<V2EightBallRules*>(GameRules.get());
    if (!rules) {
        Logger::LogError("UpdateEightBallRuleData: the match has no eight-ball rules");
        return;
    }
    // A record the rules refuse stops here, so the interface does not show pocketed balls that the
    // rules have not taken over.
    if (!rules->UpdateEightBallRuleData(record)) return;
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->UpdateBallbed(record.PocketedBalls);
}

void V2KorvelGameManager::UpdateEightBallTurnData() {
    if (auto* rules = dynamic_cast<V2EightBallRules*>(GameRules.get())) rules->UpdateTurnData();
}

// --- Run-out, skip, inactivity, concede ---

void V2KorvelGameManager::SendTimeExpired() {
    // In a local match the run-out is carried out at once on this device. Online the session is
    // told which turn expired, and the turn is not ended here; that is the work of
    // TurnTimerRunout.
    const int turn = GameStateManager->TurnNumber;
    if (IsVersusAI || IsHotseat) {
        const WebApiConnection* web = WebConnection.Get();
        // In a local match, inactivity is counted just for an opponent marked as coming from the
        // database.
        if (web && web->IsAIOpponentFromDatabase) CheckTimeExpire();
        TurnTimerRunout(turn);
        return;
    }
    if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendTimerExpired(turn);
    CheckTimeExpire();
}

// Counts the local player's expired turns and answers in two stages. The first passes silently,
// the second shows a warning and returns, and from the third on the match is given up as lost by
// inactivity. An expiry on the opponent's turn does not raise the count.
void V2KorvelGameManager::CheckTimeExpire() {
    if (GamePlayerManager && GamePlayerManager->IsItMyTurn()) ++TimeExpiredCount;
    Quendra::IngameUIManager* ui = IngameUIManager.Get();
    if (TimeExpiredCount == 2) {
        if (ui)
            ui->SetInfoMessageNoWait(Localization::Localize("ID_InactiveWarning"), Localization::Localize("ID_Warning") + "!",
                                     2.0f, false);
        return;
    }
    if (TimeExpiredCount < 3) return;
    if (ui)
        ui->SetInfoMessageNoWait(Localization::Format(Localization::Localize("ID_InactiveRounds"), {"3"}),
                                 Localization::Localize("ID_LostByInactivity"), 2.0f, false);
    const WebApiConnection* web = WebConnection.Get();
    // A database opponent has no session to report the loss to, so that result is requested on its
    // own path; otherwise the session is told.
    if (IsVersusAI && web && web->IsAIOpponentFromDatabase) SendGetMatchResultRequest(false, true);
    else if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendLostByTimerExpire();
}

// Goes straight to the loss and past the warning at 2. On the local player's turn the check raises
// the 3 to 4, which still meets the limit.
void V2KorvelGameManager::MaximizeTheTimeExpireCount() {
    TimeExpiredCount = 3;
    CheckTimeExpire();
}

void V2KorvelGameManager::TurnTimerRunout(int turnNumber) {
    Logger::Log("TurnTimerRunout received", Logger::LogLevel::Debug_5);
    // The state machine hears of the run-out, with the number of the turn meant, before the sync
    // for that turn is closed.
    GameStateManager->NotifyTurnTimerRunout(turnNumber);
    ClientSendSyncTurn();
}

void V2KorvelGameManager::SendSkipTurn() {
    // Stays set until TurnSkipped clears it: within this same call in a local match, online not
    // before the skip comes back.
    IsTurnSkipped = true;
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) {
        ui->SetHitPanelInteraction(false, false);
        ui->StopTimer();
    }
    // Input is closed before the skip is carried out or sent, so no shot can still follow from the
    // skipped turn.
    DisableCue();
    if (IsVersusAI || IsHotseat) TurnSkipped(GameStateManager->TurnNumber);
    else if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendSkipTurn();
}

void V2KorvelGameManager::TurnSkipped(int turnNumber) {
    Logger::Log("TurnSkipped received", Logger::LogLevel::Debug_5);
    GameStateManager->NotifyTurnSkipped(turnNumber);
    ClientSendSyncTurn();
    // Cleared last, so the state machine and the sync above still run with the skip marked.
    IsTurnSkipped = false;
}

// Closes the input as SendSkipTurn does and confirms to the session. It neither marks nor ends the
// turn; TurnSkipped does that.
void V2KorvelGameManager::GetTurnSkipConfirm() {
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) {
        ui->SetHitPanelInteraction(false, false);
        ui->StopTimer();
    }
    DisableCue();
    if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendConfirmTurnSkip();
}

void V2KorvelGameManager::SendConcede() {
    if (TheGameType != GameType::Snooker) return;
    if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendConcede();
}

void V2KorvelGameManager::GetEnableConcede() {
    if (TheGameType != GameType::Snooker) return;
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->EnableConcede();
}

void V2KorvelGameManager::ShowSessionTimeOut() {
    // Once the match has started, a late time-out must not put a message box over it.
    if (IsGameStarted) return;
    Quendra::IngameUIManager* ui = IngameUIManager.Get();
    if (!ui) return;
    ui->SetInfoMessageNoWait(Localization::Localize("ID_OpponentTimeout"), Localization::Localize("ID_MayReturnLobby"), 2.0f, false);
    IngameMessageBox* box = ui->MessageBox.Get();
    if (!box) return;
    const auto match = CurrentMatchData();
    // The buttons are pressed later, when the interface may be gone. The lambdas therefore hold
    // handles and look them up on the press; an empty one makes the button do nothing.
    Ref<Quendra::IngameUIManager> uiRef(ui);
    auto toLobby = [uiRef] {
        if (Quendra::IngameUIManager* u = uiRef.Get()) u->DirectReturnToLobby();
    };
    // A replacement opponent is offered for casual, normal eight-ball or nine-ball matches.
    // Without match data this is false, and the player gets the plain message whose one way out is
    // the lobby.
    const bool casualPool = match && match->Bet == QuendraService::Bet::Casual &&
                            match->MatchType == QuendraService::MatchType::Normal &&
                            (match->GameType == GameType::EightBall || match->GameType == GameType::NineBall);
    if (casualPool) {
        Ref<V2KorvelGameManager> self(this);
        box->SetupConfirmMessageBox(
            false, Localization::Localize("ID_SessionTimeout"), Localization::Localize("ID_OpponentNotShowup"), toLobby,
            [self] {
                // The new opponent comes from the database and is not flagged as a bot match.
                if (V2KorvelGameManager* gm = self.Get()) gm->RestartGameAsVersusAI(true, false);
            },
            ButtonType::Blue, ButtonType::Yellow, Localization::Localize("ID_ReturnToLobby"), Localization::Localize("ID_NewOpponent"),
            true, false);
    } else {
        box->SetupInfoMessageBox(Localization::Localize("ID_SessionTimeout"), Localization::Localize("ID_OpponentNotShowupNew"),
                                 toLobby, ButtonType::Yellow, Localization::Localize("ID_Ok"), true, false, false);
    }
}

} // namespace Quendra
