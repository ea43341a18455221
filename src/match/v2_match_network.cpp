/*
 * Connects a match to its live session: local actions go out through the session client, and
 * incoming messages are applied to the rules, shots, players and interface. ConnectGameServer
 * registers this object as the session's event receiver and the destructor withdraws it. A turn's
 * record leaves through ClientSendSyncTurn and counts as pending until ApproveSync, while the
 * opponent's shots and placements wait in a queue until this side's table has settled. Against the
 * computer or in hot-seat there is no peer, so turn records, run-outs and skips are settled
 * locally. Session, interface and several parts may be absent, hence the checks before their use.
 */
#include "match/v2_match_network.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/i_item_charge_counter.h"
#include "match/v2_carom_rules.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_shot_flow.h"
#include "match/v2_snooker_rules.h"
#include "records/realtime/carom_rule_data.h"
#include "records/realtime/nine_ball_rule_data.h"
#include "records/realtime/snooker_rule_data.h"
#include "match/v2_match_parts.h"
#include "match/v2_match_results.h"
#include "match/v2_match_setup.h"
#include "match/v2_match_view.h"
#include "match/v2_shot_flow.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_commands.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_session_item_check.h"
#include "match/v2_state_manager.h"
#include "match/v2_turn_sync.h"
#include "platform/engine/wait.h"
#include "match/ingame_ui_base.h"
#include "records/realtime/cue_sync_data.h"
#include "records/realtime/eight_ball_sync_data.h"
#include "records/realtime/snooker_sync_data.h"
#include "records/realtime/nine_ball_sync_data.h"
#include "records/realtime/carom_sync_data.h"
#include "records/realtime/start_settings_data.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "records/realtime/game_result_data.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/reset_sync_data.h"
#include "records/realtime/turn_start_data.h"
#include "realtime/v2_multi_session_client.h"
#include "records/realtime/session_item_data.h"
#include "table/v2_cue_ball.h"
#include "web/equipped_item_data.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::GameType;

namespace {
// The longest chat text sent.
constexpr std::size_t kMaxChatCharacters = 150;
// Null when the match has no rules yet or plays another game; callers must check.
V2EightBallRules* EightBallRulesOf(const V2MatchView& gm) { return dynamic_cast<V2EightBallRules*>(gm.Rules()); }

// Calls `visit` with the concrete rules class, so that overload resolution can pick the matching
// lambda. A null `rules` or one of another class gives false without a call.
template <class Rules, class Visit>
bool VisitAs(V2IGameRules* rules, Visit& visit) {
    auto* own = dynamic_cast<Rules*>(rules);
    if (own) visit(*own);
    return own != nullptr;
}

// Hands the match's rules, as the class of the game being played, to `visit`. False when the game keeps no
// turn records (nothing to send) or its rules are not loaded; the latter is logged, naming `what`.
template <class Visit>
bool VisitGameRules(const V2MatchView& gm, const char* what, Visit visit) {
    V2IGameRules* rules = gm.Rules();
    bool visited = false;
    // The game type chooses which class to expect, and the cast in VisitAs confirms that the
    // loaded rules really are of it. All four branches are compiled for each visitor, so `visit`
    // must accept all four rules classes.
    switch (gm.TheGameType()) {
    case GameType::EightBall: visited = VisitAs<V2EightBallRules>(rules, visit); break;
    case GameType::NineBall: visited = VisitAs<V2NineBallRules>(rules, visit); break;
    case GameType::Snooker: visited = VisitAs<V2SnookerRules>(rules, visit); break;
    // Both carom games share one rules class and therefore one kind of record.
    case GameType::Carom:
    case GameType::ThreeCushion: visited = VisitAs<V2CaromRules>(rules, visit); break;
    // Returns before the error below: a game without turn records is an ordinary case, not a
    // failure.
    default: return false;
    }
    if (!visited)
        Logger::LogError(std::string(what) + ": the rules of " + std::string(EnumName(gm.TheGameType())) +
                         " are not loaded; nothing sent");
    return visited;
}

// Merges several lambdas into one callable whose overloads are told apart by the rules class they
// take. Without the using-declaration the call operators of the separate bases would be ambiguous.
template <class... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};
// Lets the compiler work out the lambda types from the braces, since a lambda's type cannot be
// written by hand.
template <class... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;
} // namespace

// True for just these two kinds. Practice, SoloChallenge and Tutorial are not included, so they
// follow the session path, which sends nothing when Session() is null.
bool V2MatchNetwork::NoPeer() const { return mView.Is(V2MatchKind::VersusAI) || mView.Is(V2MatchKind::Hotseat); }

// The record is kept by the session, not here; without a session there is none to return.
std::shared_ptr<QuendraService::MatchData> V2MatchNetwork::MatchData() const {
    if (const V2MultiSessionClient* session = Session()) return session->MatchData;
    return nullptr;
}

V2MultiSessionClient* V2MatchNetwork::Session() const { return mView.Session(); }

// Without a session the data is dropped, and MatchData() goes on returning null.
void V2MatchNetwork::SetMatchData(std::shared_ptr<QuendraService::MatchData> data) {
    if (V2MultiSessionClient* session = Session()) session->MatchData = std::move(data);
}

// The session can outlive this object and holds a raw pointer to it. The pointer is cleared only
// if it is still this one, so a receiver registered later is not cut off.
V2MatchNetwork::~V2MatchNetwork() {
    if (V2MultiSessionClient* session = Session(); session && session->Events == this) session->Events = nullptr;
}

bool V2MatchNetwork::ConnectGameServer() {
    V2MultiSessionClient* session = Session();
    if (!session) return false;
    // Registered before connecting, so that events raised during the connection attempt already
    // have a receiver.
    session->Events = this;
    return session->ConnectGameServer(false);
}

void V2MatchNetwork::SendHitBall(const QuendraNetwork::HitBallData& shot) {
    if (V2MultiSessionClient* session = Session()) session->SendHitBall(shot);
}

// The pose serves a remote viewer only, so it is not sent when both seats are played on this
// device.
void V2MatchNetwork::SendCueSync(const QuendraNetwork::CueSyncData& pose) {
    if (NoPeer()) return;
    if (V2MultiSessionClient* session = Session()) session->SendCueSync(pose);
}

void V2MatchNetwork::SendStartReposition() {
    if (V2MultiSessionClient* session = Session()) session->SendStartReposition();
}

void V2MatchNetwork::SendRepositionSync(Vector3 position) {
    if (NoPeer()) return;
    if (V2MultiSessionClient* session = Session()) session->SendRepositionSync(position);
}

// The placement is noted in the session before it is sent, so the session holds the last position
// along with the flag that says one exists.
void V2MatchNetwork::SendEndReposition(Vector3 position) {
    if (V2MultiSessionClient* session = Session()) {
        session->RepositionExists = true;
        session->LastRepositionPos = position;
        session->SendEndReposition(position);
    }
}

// --- Turn records ---

void V2MatchNetwork::RestartTurnState() {
    mSyncApproved = false;
    mTimeExpiredCount = 0;
}

// Closes this side's turn by sending the rules' record. With no peer nobody would answer, so the
// turn is approved at once; otherwise the approval must come through ApproveSync.
void V2MatchNetwork::ClientSendSyncTurn() {
    if (NoPeer()) {
        mSyncApproved = true;
        return;
    }
    // The rules' record of the turn, with the snapshot of every ball, for the game being played.
    if (V2MultiSessionClient* session = Session())
        VisitGameRules(mView, "ClientSendSyncTurn",
                       Overloaded{
                           [&](V2EightBallRules& r) { session->SendEightBallSyncTurn(r.GetEightBallRuleData()); },
                           [&](V2NineBallRules& r) { session->SendNineBallSyncTurn(r.GetNineBallRuleData()); },
                           [&](V2SnookerRules& r) { session->SendSnookerSyncTurn(r.GetSnookerRuleData()); },
                           [&](V2CaromRules& r) { session->SendCaromSyncTurn(r.GetCaromRuleData()); },
                       });
    // From here the turn waits for approval. IsSyncPending also asks whether the snapshot was
    // sent, so this flag alone does not make a turn pending.
    mSyncApproved = false;
}

// Marks the snapshot as accepted and confirms that to the server. Resets end here too, through
// ApplyResetSyncTurn.
void V2MatchNetwork::ApproveSync() {
    Logger::Log("Sync approved.", Logger::LogLevel::Debug_5);
    mSyncApproved = true;
    if (V2MultiSessionClient* session = Session()) session->SendConfirmSyncApprove();
}

void V2MatchNetwork::SendTurnStart() {
    V2StateManager& states = *mParts.GameStateManager;
    // Raised before the record is built, so the message names the turn that begins: after turn 4
    // it carries 5. The number also advances without a peer or a session.
    states.TurnNumber += 1;
    if (!NoPeer() && mParts.GamePlayerManager)
        if (V2MultiSessionClient* session = Session())
            session->SendTurnStart(QuendraNetwork::TurnStartData(
                states.TurnNumber, mParts.GamePlayerManager->CurrentPlayer()->PlayerType));
    // Outside the peer check, because the interface has to show a new turn in local matches as
    // well.
    if (IngameUIBase* ui = mView.UI()) ui->NotifyTurnStart();
}

// Sends the rules' state outside the normal end of a turn. Unlike ClientSendSyncTurn it leaves the
// approval flag alone.
void V2MatchNetwork::SendGameRuleData(bool fullSync) {
    V2MultiSessionClient* session = Session();
    if (!session) return;
    const bool sent = VisitGameRules(
        mView, "SendGameRuleData",
        Overloaded{
            [&](V2EightBallRules& r) { session->SendEightBallRuleData(r.GetEightBallRuleData(), fullSync); },
            [&](V2NineBallRules& r) { session->SendNineBallRuleData(r.GetNineBallRuleData(), fullSync); },
            [&](V2SnookerRules& r) { session->SendSnookerRuleData(r.GetSnookerRuleData(), fullSync); },
            [&](V2CaromRules& r) { session->SendCaromRuleData(r.GetCaromRuleData(), fullSync); },
        });
    if (sent) Logger::Log(std::string("Rule data sent") + (fullSync ? " for a full sync" : ""));
}

// Puts the player to move, the turn number and, for a full sync, the state machine where the
// record says, then confirms. Reset calls it after the balls and rules have been brought in line.
void V2MatchNetwork::ApplyResetSyncTurn(const QuendraNetwork::ResetSyncData& reset, bool fullSync) {
    if (mParts.GamePlayerManager) mParts.GamePlayerManager->SetTurn(reset.CurrentPlayerID);
    if (reset.TurnNumber < 0) {
        Logger::LogError("Reset with a negative turn number; dropped");
        return;
    }
    V2StateManager& states = *mParts.GameStateManager;
    states.TurnNumber = reset.TurnNumber;
    if (fullSync) {
        // Both names are checked before either is used, so an unknown one cannot leave the state
        // machine half changed.
        if (!states.HasState(reset.CurrentGameState) || !states.HasState(reset.PreviousGameState)) {
            Logger::LogError("Reset names an unknown state; states left as they are");
        } else {
            // ChangeState makes the transition, then SetStates writes the current and previous
            // state exactly as recorded. RestoreSent comes after both, so the record's flag for a
            // snapshot already sent is the value written last.
            states.ChangeState(reset.CurrentGameState);
            states.SetStates(reset.CurrentGameState, reset.PreviousGameState);
            states.TurnSync.RestoreSent(reset.SyncSent);
        }
    }
    ApproveSync();
}

void V2MatchNetwork::UpdateEightBallRuleData(const QuendraNetwork::EightBallRuleData& record) {
    V2EightBallRules* rules = EightBallRulesOf(mView);
    if (!rules) {
        Logger::LogError("UpdateEightBallRuleData: the match has no eight-ball rules");
        return;
    }
    // The rules return false for a record they refuse; the ball display then stays as it was.
    if (!rules->UpdateEightBallRuleData(record)) return;
    if (IngameUIBase* ui = mView.UI()) ui->UpdateBallbed(record.PocketedBalls);
}

// --- Run-out, skip, inactivity, concede ---

void V2MatchNetwork::SendTimeExpired() {
    const int turn = mParts.GameStateManager->TurnNumber;
    if (NoPeer()) {
        const WebApiConnection* web = mParts.WebConnection.Get();
        // Inactivity counts against a database opponent, but not against the plain computer player
        // or in hot-seat.
        if (web && web->IsAIOpponentFromDatabase) CheckTimeExpire();
        TurnTimerRunout(turn);
        return;
    }
    if (V2MultiSessionClient* session = Session()) session->SendTimerExpired(turn);
    CheckTimeExpire();
}

// Counts only run-outs on this player's own turn. The first passes silently, the second shows the
// warning, and the third shows the loss message and reports the loss. RestartTurnState puts the
// count back to zero.
void V2MatchNetwork::CheckTimeExpire() {
    if (mParts.GamePlayerManager && mParts.GamePlayerManager->IsItMyTurn()) ++mTimeExpiredCount;
    IngameUIBase* ui = mView.UI();
    if (mTimeExpiredCount == 2) {
        if (ui)
            ui->SetInfoMessageNoWait(Localization::Localize("ID_InactiveWarning"),
                                     Localization::Localize("ID_Warning") + "!", 2.0f, false);
        return;
    }
    if (mTimeExpiredCount < 3) return;
    if (ui)
        ui->SetInfoMessageNoWait(Localization::Format(Localization::Localize("ID_InactiveRounds"), {"3"}),
                                 Localization::Localize("ID_LostByInactivity"), 2.0f, false);
    const WebApiConnection* web = mParts.WebConnection.Get();
    // A match against a database opponent has no peer session to decide it, so the loss goes
    // through the result request; otherwise the session is told.
    if (mView.Is(V2MatchKind::VersusAI) && web && web->IsAIOpponentFromDatabase)
        mResults.SendGetMatchResultRequest(false, true);
    else if (V2MultiSessionClient* session = Session()) session->SendLostByTimerExpire();
}

// The state manager hears of the run-out before the turn record is sent, so the rules' record is
// read after the state manager has reacted.
void V2MatchNetwork::TurnTimerRunout(int turnNumber) {
    Logger::Log("TurnTimerRunout received", Logger::LogLevel::Debug_5);
    mParts.GameStateManager->NotifyTurnTimerRunout(turnNumber);
    ClientSendSyncTurn();
}

// The flag goes up first and the controls are locked at once, so no shot can be started while the
// skip is under way. With a peer the flag stays up until TurnSkipped is called; without one,
// TurnSkipped runs inside this call and lowers it.
void V2MatchNetwork::SendSkipTurn() {
    mTurnSkipped = true;
    if (IngameUIBase* ui = mView.UI()) {
        ui->SetHitPanelInteraction(false, false);
        ui->StopTimer();
    }
    mView.Commands().DisableCue();
    if (NoPeer()) TurnSkipped(mParts.GameStateManager->TurnNumber);
    else if (V2MultiSessionClient* session = Session()) session->SendSkipTurn();
}

// Completes a skip for either side: the state manager is told, the turn record goes out, and only
// then does IsTurnSkipped turn false.
void V2MatchNetwork::TurnSkipped(int turnNumber) {
    Logger::Log("TurnSkipped received", Logger::LogLevel::Debug_5);
    mParts.GameStateManager->NotifyTurnSkipped(turnNumber);
    ClientSendSyncTurn();
    mTurnSkipped = false;
}

// Locks the controls as SendSkipTurn does, then answers with a confirmation. It does not touch
// mTurnSkipped, since the skip itself arrives through TurnSkipped.
void V2MatchNetwork::GetTurnSkipConfirm() {
    if (IngameUIBase* ui = mView.UI()) {
        ui->SetHitPanelInteraction(false, false);
        ui->StopTimer();
    }
    mView.Commands().DisableCue();
    if (V2MultiSessionClient* session = Session()) session->SendConfirmTurnSkip();
}

void V2MatchNetwork::SendConcede() {
    // Conceding exists in snooker only; in other games the request is ignored.
    if (mView.TheGameType() != GameType::Snooker) return;
    if (V2MultiSessionClient* session = Session()) session->SendConcede();
}

void V2MatchNetwork::SendGameResult(const QuendraNetwork::GameResultData& result) {
    if (V2MultiSessionClient* session = Session()) session->SendGameResult(result);
}

// --- What the players say to each other ---

std::string V2MatchNetwork::FirstCharacters(const std::string& text, std::size_t limit) {
    // Cuts UTF-8 text by characters, not bytes, so a multi-byte character is never split. With
    // limit 2, "aéb" takes the bytes a, two for é, and b: the count reaches 2 at é, and b at index
    // 3 triggers the cut, leaving the three bytes of "aé".
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a character starts the next one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Compares the characters before this one with the limit, then counts this one. Text of
        // exactly `limit` characters therefore comes back whole, and a limit of 0 gives an empty
        // string.
        if (characters++ == limit) return text.substr(0, i);
    }
    return text;
}

void V2MatchNetwork::SendChatMessage(const std::string& text, bool isQuickChat) {
    const WebApiConnection* web = mParts.WebConnection.Get();
    // A silenced account gets no message here; the text is simply not sent. If the profile is not
    // loaded, the sender counts as not silenced.
    if (web && web->PlayerData && web->PlayerData->UserData && web->PlayerData->UserData->Silent) return;
    V2MultiSessionClient* session = Session();
    if (!session) return;
    session->SendChatMessage(FirstCharacters(text, kMaxChatCharacters), isQuickChat);
    session->SendChatUsed();
}

void V2MatchNetwork::SendMatchScoreOffer(int score) {
    if (V2MultiSessionClient* session = Session()) session->SendMatchScoreOffer(score);
}

void V2MatchNetwork::SendMatchScoreOfferResponse(bool accepted) {
    if (V2MultiSessionClient* session = Session()) session->SendMatchScoreOfferResponse(accepted);
}

void V2MatchNetwork::SendRematchRequest() {
    if (V2MultiSessionClient* session = Session()) session->SendRematchRequest();
}

void V2MatchNetwork::GetChatMessage(const std::string& text, bool isQuickChat) {
    if (IngameUIBase* ui = mView.UI()) ui->PostOpponentChatMessage(text, isQuickChat);
}

void V2MatchNetwork::GetMatchScoreOffer(int score) {
    if (IngameUIBase* ui = mView.UI()) ui->GetMatchScoreOffer(score);
}

// The interface is told of a refusal as well, and it supplies the score that was offered. Without
// an interface the score is 0, so the match score stays unchanged even when the offer was
// accepted.
void V2MatchNetwork::GetMatchScoreOfferResponse(bool accepted) {
    IngameUIBase* ui = mView.UI();
    const int score = ui ? ui->GetMatchScoreOfferResponse(accepted) : 0;
    if (accepted && mView.PocketlessGameType() && score > 0 && mParts.GamePlayerManager)
        mParts.GamePlayerManager->SetMatchScore(score);
}

void V2MatchNetwork::OutOfChargeItems(const QuendraNetwork::ItemIdData& items) {
    if (mParts.RechargeManager) mParts.RechargeManager->OutOfChargeItems(items);
}

void V2MatchNetwork::AutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items) {
    if (mParts.RechargeManager) mParts.RechargeManager->AutoRechargedItems(items);
}

// Takes both seats' items after a check, refreshes the players' stats, and then brings the
// equipped cue sticks and their models in line. A message that only updates charges skips the cue
// stick part.
void V2MatchNetwork::UpdateUserItems(const QuendraNetwork::SessionItemData& player1Items,
                                     const QuendraNetwork::SessionItemData& player2Items, bool chargeUpdate) {
    if (!mParts.GamePlayerManager) {
        Logger::LogError("UpdateUserItems before the players exist; dropped");
        return;
    }
    const auto seat1 = V2SessionItemCheck::Checked(player1Items, "seat 1");
    const auto seat2 = V2SessionItemCheck::Checked(player2Items, "seat 2");
    // Both seats come in one message: a broken record of either refuses the message whole.
    if (!seat1 || !seat2) return;
    V2PlayerManager& players = *mParts.GamePlayerManager;
    // Has to come before the comparison below, which reads each player's equipped cue stick from
    // the updated list.
    players.UpdateUserItems(*seat1, *seat2);
    if (IngameUIBase* ui = mView.UI()) ui->SetItemModifiers(mView.IsSinglePlayer());
    WebApiConnection* web = mParts.WebConnection.Get();
    if (!chargeUpdate && !mIgnoreItemTextureUpdate && web && web->PlayerData) {
        // The session's equipped cue sticks follow what each side now has equipped: true when one changed,
        // with the new cue stick (none when the side has none now).
        using Cue = std::optional<QuendraService::UserItemData>;
        const auto follow = [](const std::shared_ptr<EquippedItemData>& equipped, const V2KorvelPlayer& player,
                               Cue& taken) {
            const QuendraService::UserItemData* now = player.GetEquippedCueItem();
            if (!equipped) return false;
            const auto id = [](const QuendraService::UserItemData& item) {
                return item.ItemData ? item.ItemData->ItemId.ToString() : std::string();
            };
            // The first test catches a cue stick gained or lost. The ids are compared only when it
            // is false and `now` is set, which means both sides hold one, so the optional can be
            // dereferenced.
            const bool changed = equipped->EquippedCueStick.has_value() != (now != nullptr) ||
                                 (now && id(*equipped->EquippedCueStick) != id(*now));
            if (!changed) return false;
            equipped->EquippedCueStick.reset();
            // The loaded model belongs to the former cue stick, so it is dropped with it rather
            // than shown for the new one.
            equipped->EquippedCueStickModel.reset();
            // Assigns from right to left: the caller's copy first, then the session's. When no cue
            // stick is equipped now, both stay empty.
            if (now) equipped->EquippedCueStick = taken = *now;
            return true;
        };
        Cue ownCue, opponentCue;
        // The two results are taken separately; joining the calls with || would skip the
        // opponent's update whenever the own cue stick changed.
        const bool own = follow(web->PlayerData->UserEquippedItemData, *players.ThisPlayer(), ownCue);
        const bool opponent = follow(web->PlayerData->OpponentEquippedItemData, *players.OtherPlayer(), opponentCue);
        if (own || opponent) {
            Logger::Log(std::string("Equipped cue sticks changed:") + (own ? " own" : "") +
                        (opponent ? " opponent" : ""));
            // The cue is told which sides are out of date before the new prefabs are requested.
            if (V2Cue* cue = mParts.Cue.Get()) cue->SetCueSticksDirty(own, opponent);
            web->UpdateEquippedCuestickPrefab(ownCue, opponentCue);
        }
    }
    // The request to leave textures alone holds for one message: any update that gets this far
    // clears it, a charge update included. A message refused above leaves it standing.
    mIgnoreItemTextureUpdate = false;
}

void V2MatchNetwork::RematchRequest() {
    if (IngameUIBase* ui = mView.UI()) ui->NotifyRematchRequest();
}

// --- The live session's messages ---

bool V2MatchNetwork::IsGameStarted() const { return mView.IsStarted(); }
bool V2MatchNetwork::IsTurnTimerExpired() const { return mTurnTimerExpired; }
// True between sending the snapshot and its approval. Before the state manager exists nothing can
// be pending.
bool V2MatchNetwork::IsSyncPending() const {
    return mParts.GameStateManager && mParts.GameStateManager->TurnSync.IsSnapshotSent() && !mSyncApproved;
}
int V2MatchNetwork::TurnNumber() const { return mParts.GameStateManager ? mParts.GameStateManager->TurnNumber : 0; }
bool V2MatchNetwork::IsTurnSkipped() const { return mTurnSkipped; }
void V2MatchNetwork::StartGame(const QuendraNetwork::StartSettingsData& settings) {
    // An empty message takes the place of a notice still on screen, such as the one about waiting
    // for the opponent.
    if (IngameUIBase* ui = mView.UI()) ui->SetInfoMessageNoWait("", "", 0.0f, false);
    // The room tour of the wait ends: the table from above until the turn's own camera takes over.
    if (V2CameraManager* cameras = mParts.GameCameraManager.Get()) cameras->SwitchState(V2CamManagerState::Reposition);
    mSetup.StartGame(settings);
    // Both sides rack the same table: the server's start stands for the first approved snapshot.
    mSyncApproved = true;
}
// Tells whether an opponent's move can be played on this table now. The first test applies to both
// kinds of move: the turn sync is idle, the balls rest and no snapshot is being laid out.
bool V2MatchNetwork::ReadyFor(const OpponentMove& move) const {
    if (!mParts.GameStateManager || mParts.GameStateManager->TurnSync.CurrentPhase() != V2TurnSync::Phase::Idle ||
        !mView.AreBallsResting() || mShots.IsApplyingSyncTurn())
        return false;
    // An absent ball counts as not on the table, so a shot waits for it while a placement may go
    // ahead.
    const auto onTable = [](const Ref<V2CueBall>& ball) { return ball && ball->GetBallState() == BallState::OnTable; };
    // A placement before this side took the cue ball in hand would be undone by the taking.
    if (move.Placement) return !onTable(mParts.WhiteBall);
    // A shot at a ball still on its way to the table would strike nothing.
    return onTable(mParts.WhiteBall) && (!mView.PocketlessGameType() || onTable(mParts.YellowBall)) &&
           !mShots.IsAnyBallBeingMoved();
}

// A move is either a placement or a shot: when Placement is set, Shot is not looked at.
void V2MatchNetwork::Play(const OpponentMove& move) {
    if (move.Placement) mShots.ApplyEndReposition(*move.Placement, {});
    else mShots.ApplyHitCueBall(move.Shot);
}

void V2MatchNetwork::Queue(OpponentMove move) {
    // The opponent may move before this side has settled the last turn (its snapshot approved, its ball
    // in hand begun, the placed ball on the table): the move waits, so both sides play it on one table.
    if (mPendingMoves.empty() && ReadyFor(move)) return Play(move);
    mPendingMoves.push_back(move);
    // Only the push that makes the list non-empty starts the coroutine. Later moves are picked up
    // by the one already running, so two never drain the list side by side.
    if (mPendingMoves.size() == 1) mHost.StartCoroutine(ApplyPendingMoves());
}

Routine V2MatchNetwork::ApplyPendingMoves() {
    while (!mPendingMoves.empty()) {
        // Readiness is tested anew for each move, since playing one sets the table in motion and
        // the next must wait for it to settle again.
        co_await Wait::Until([this] { return ReadyFor(mPendingMoves.front()); });
        // Copied before the pop, which destroys the element. The move leaves the list before it is
        // played.
        const OpponentMove move = mPendingMoves.front();
        mPendingMoves.pop_front();
        Play(move);
    }
}

void V2MatchNetwork::ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) { Queue({std::nullopt, shot}); }

// Goes straight to the shot flow without queueing, because the message brings the placement and
// the shot together.
void V2MatchNetwork::ApplyRepositionHitBall(Vector3 position, const QuendraNetwork::HitBallData& shot) {
    mShots.ApplyRepositionHitBall(position, shot);
}
// Poses and the drag of the cue ball are shown as they arrive; they skip the queue, unlike the
// final placement and the shot.
void V2MatchNetwork::ApplyCueSync(const QuendraNetwork::CueSyncData& pose) { mShots.ApplyCueSync(pose); }
void V2MatchNetwork::ApplyStartReposition() { mShots.ApplyStartReposition(); }
void V2MatchNetwork::ApplyRepositionSync(Vector3 position) { mShots.ApplyRepositionSync(position); }
void V2MatchNetwork::ApplyEndReposition(Vector3 position) { Queue({position, {}}); }
void V2MatchNetwork::ApplySyncTurn(const QuendraNetwork::SyncTurnData& data, bool setApproved) {
    mShots.ApplySyncTurn(data, setApproved);
}
// Shared path of the four game resets: the rule record is taken, the balls are laid out, the
// record is taken again, and then the turn and states follow. `update` names the rules method that
// checks and stores the record, so each game differs only in the types it passes.
template <class Rules, class RuleData>
void V2MatchNetwork::Reset(const std::optional<QuendraNetwork::ResetSyncData>& reset,
                           const std::optional<RuleData>& ruleData, bool (Rules::*update)(const RuleData&),
                           bool fullSync) {
    auto* rules = dynamic_cast<Rules*>(mParts.GameRules.get());
    // All three are needed; with one absent the reset is dropped before anything has changed.
    if (!reset || !ruleData || !rules) {
        Logger::LogError(std::string(RuleData::RecordName) + " reset without its records or rules; ignored");
        return;
    }
    // The rules check the record whole before they take it: a bad one moves no ball.
    if (!(rules->*update)(*ruleData)) return;
    // The false leaves approval out of this step; ApplyResetSyncTurn confirms at the end, once
    // rules and turn are in place as well.
    mShots.ApplySyncTurn(QuendraNetwork::SyncTurnData(reset->CurrentPlayerID, reset->BallArray), false);
    // The snapshot's pocket reports reach the rules as it lands; the record's state of the turn stands.
    (rules->*update)(*ruleData);
    // Compiled only for rule records that have PocketedBalls; for the others the block vanishes,
    // so they need no such field.
    if constexpr (requires { ruleData->PocketedBalls; })
        if (mView.IsPoolGame())
            if (IngameUIBase* ui = mView.UI()) ui->UpdateBallbed(ruleData->PocketedBalls);
    ApplyResetSyncTurn(*reset, fullSync);
    // Runs last, so the rules work from the restored player, turn number and states.
    rules->UpdateTurnData();
}

// The rules and record types are deduced from the arguments, so a record paired with the wrong
// update method does not compile.
void V2MatchNetwork::ResetEightBallSyncData(const QuendraNetwork::EightBallSyncData& record, bool fullSync) {
    Reset(record.ResetSyncData, record.EightBallRuleData, &V2EightBallRules::UpdateEightBallRuleData, fullSync);
}
void V2MatchNetwork::ResetNineBallSyncData(const QuendraNetwork::NineBallSyncData& record, bool fullSync) {
    Reset(record.ResetSyncData, record.NineBallRuleData, &V2NineBallRules::UpdateNineBallRuleData, fullSync);
}
void V2MatchNetwork::ResetCaromSyncData(const QuendraNetwork::CaromSyncData& record, bool fullSync) {
    Reset(record.ResetSyncData, record.CaromRuleData, &V2CaromRules::UpdateCaromRuleData, fullSync);
}
void V2MatchNetwork::ResetSnookerSyncData(const QuendraNetwork::SnookerSyncData& record, bool fullSync) {
    Reset(record.ResetSyncData, record.SnookerRuleData, &V2SnookerRules::UpdateSnookerRuleData, fullSync);
}
void V2MatchNetwork::OutOfSync() {
    if (IngameUIBase* ui = mView.UI())
        ui->SetInfoMessageNoWait(Localization::Localize("ID_OutOfSync"), Localization::Localize("ID_MayReturnLobby"),
                                 2.0f, false);
}
// Taken up by the turns part, which holds the logic for when conceding is offered.
void V2MatchNetwork::GetEnableConcede() { mView.Turns().GetEnableConcede(); }
void V2MatchNetwork::ShowSessionTimeOut() { mResults.ShowSessionTimeOut(); }
void V2MatchNetwork::GameOver(const QuendraNetwork::V2GameOverData& record) { mResults.GameOver(record); }

// Maps a link notice to its interface call and to the key that is logged. The interface may be
// absent, so each case sets the key apart from the call.
void V2MatchNetwork::ShowLinkNotice(LinkNotice notice) {
    IngameUIBase* ui = mView.UI();
    // Starts with the waiting key, which that case uses as it stands; the other cases overwrite
    // it.
    const char* key = "ID_WaitingForOpponent";
    switch (notice) {
    case LinkNotice::WaitingForOpponent:
        if (ui) ui->SetInfoMessageNoWait(Localization::Localize(key), "...", -1.0f, false);
        break;
    case LinkNotice::CantConnect:
        key = "ID_Cant_Connect_Server";
        if (ui) ui->NotifyCantConnect();
        break;
    case LinkNotice::ConnectionProblem:
        key = "ID_ConnectionProblem";
        // True marks the problem as this side's own; the opponent's case below opens the same
        // window with false.
        if (ui) ui->OpenConnectionProblemWindow(true);
        break;
    case LinkNotice::OpponentConnectionProblem:
        key = "ID_ReconnectOpponent";
        if (ui) ui->OpenConnectionProblemWindow(false);
        break;
    case LinkNotice::CantReconnect:
        key = "ID_CantReconnectToServer";
        if (ui) ui->CantReconnect();
        break;
    case LinkNotice::NoReconnectionLeft:
        key = "ID_NoMoreReconnectionLeft";
        if (ui) ui->NotifyReconnectionChancesLeft();
        break;
    case LinkNotice::SessionOver:
        key = "ID_SessionOver";
        if (ui) ui->NotifySessionOver();
        break;
    case LinkNotice::OpponentQuit:
        key = "ID_OpponentQuit";
        if (ui) ui->NotifyOpponentQuit();
        break;
    }
    // Logged after the switch, so the notice leaves a trace even when no interface could show it.
    Logger::Log(std::string("Link notice: ") + key);
}

// Covers both sides: `thisPlayer` picks the logged key and is handed to the interface with the
// remaining chances.
void V2MatchNetwork::Reconnected(bool thisPlayer, int chancesLeft) {
    Logger::Log(std::string("Link notice: ") +
                (thisPlayer ? "ID_ReconnectedToServer" : "ID_OpponentReconnectedToServer"));
    if (IngameUIBase* ui = mView.UI()) ui->Reconnected(thisPlayer, chancesLeft);
}

} // namespace Quendra
