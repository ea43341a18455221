/*
 * Turns the end of a match into a result record, hands it to the server or builds it on the
 * device, and starts the follow-up match. Against the computer and in hot-seat, ReportGameResult
 * leads to SendGetMatchResultRequest; other matches send their result through the match network.
 * The server's reply or a locally built record then ends in GameOver, which closes input, cue and
 * ball in hand and shows the outcome. A restart puts fresh match data in place before it reloads
 * the scene, because the reloaded match starts from it.
 */
#include "match/v2_match_results.h"

#include <span>
#include "frame/localization/localization.h"
#include "records/web/bet.h"
#include "frame/log/logger.h"
#include "match/i_item_charge_counter.h"
#include "lobby/popup_queue_manager.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_parts.h"
#include "match/v2_match_setup.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_match_network.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/crypto/hmac.h"
#include "platform/crypto/secure_random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "platform/json/json_enum_entry.h"
#include "platform/storage/settings_store.h"
#include "records/realtime/game_result_data.h"
#include "services/interstitial_ad_manager.h"
#include "table/cross_platform_input.h"
#include "match/v2_camera_manager.h"
#include "services/quendra_google_analytics.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/match_result_request.h"
#include "records/web/user_data.h"
#include "records/web/user_tournament_progress_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraNetwork::ClientType;
using QuendraService::GameResultType;

namespace {
// Falls back to the empty id at each gap: no player, no equipped cue, or a cue without item data.
// An empty seat therefore still yields a valid request.
Guid EquippedCueId(const V2KorvelPlayer* player) {
    const QuendraService::UserItemData* cue = player ? player->GetEquippedCueItem() : nullptr;
    return cue && cue->ItemData ? cue->ItemData->ItemId : Guid::Empty();
}
// Counts in ticks of 100 ns, hence the division: one second past the epoch is 1,000,000,000 ns, so
// 10,000,000 ticks are added to the epoch's own count. Anything finer than a tick is cut off.
DateTime ToDateTime(std::chrono::system_clock::time_point t) {
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}
} // namespace

// Keyed digest over the seat 1 player id followed by the match id. The key is drawn on the first
// call and then kept, so the stored defeat and the final request of one match carry the same id as
// long as both inputs stay the same.
std::string V2MatchResults::HashRequestId(const V2KorvelPlayer& seat1Player) {
    if (mRequestIdKey.empty()) {
        // A key of our own per match: the id cannot be predicted and the key never leaves the process.
        mRequestIdKey = SecureRandom::Bytes(32).value_or(std::vector<std::uint8_t>(32, 0));
    }
    const auto match = mView.CurrentMatchData();
    // Without match data the text is the player id alone.
    const std::string text = seat1Player.PlayerId() + (match ? match->MatchId.ToString() : std::string());
    const auto digest =
        Hmac::Sha256(mRequestIdKey, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // High half of the byte first, then the low half: 0xA7 becomes "a7". The 32 bytes of SHA-256
    // give 64 characters.
    for (std::uint8_t b : digest) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

// Fills the request from whatever is there: a missing player gives an empty id and an empty cue
// id, missing match data gives a casual bet and room 0. The caller picks the result, so a defeat
// can be written down before the match has ended.
QuendraService::MatchResultRequest V2MatchResults::BuildResultRequest(GameResultType result, bool normalFinished) {
    const auto match = mView.CurrentMatchData();
    const auto p1 =
        mParts.GamePlayerManager ? mParts.GamePlayerManager->GetPlayerWithType(ClientType::Player1) : nullptr;
    const auto p2 =
        mParts.GamePlayerManager ? mParts.GamePlayerManager->GetPlayerWithType(ClientType::Player2) : nullptr;
    const int room = match && match->User ? match->User->RoomId : 0;
    // Copied into the request, so a later change of the shared opponent does not reach a request
    // already built. It stays empty when no computer opponent is set.
    std::optional<QuendraService::UserData> ai;
    if (WebApiConnection::AIOpponentUser) ai = *WebApiConnection::AIOpponentUser;
    return QuendraService::MatchResultRequest(
        -1, p1 ? p1->PlayerId() : std::string(), p2 ? p2->PlayerId() : std::string(), result, mView.TheGameType(),
        mView.TypeOfMatch(), match ? match->Bet : QuendraService::Bet::Casual, room, room, 0, 0,
        ToDateTime(mSetup.MatchStartTime().value_or(Time::UtcNow())), ToDateTime(Time::UtcNow()),
        EquippedCueId(p1.get()), EquippedCueId(p2.get()), 0, 0, 0, 0, 0, 0, 0, 0, normalFinished, false, ai,
        p1 ? HashRequestId(*p1) : std::string());
}

void V2MatchResults::ReportGameResult() {
    if (mView.Is(V2MatchKind::VersusAI) || mView.Is(V2MatchKind::Hotseat)) {
        SendGetMatchResultRequest(false, false);
        return;
    }
    // With a peer only the result goes out here; the match is not ended on this side by this call.
    QuendraNetwork::GameResultData data;
    data.Result = mParts.GamePlayerManager ? mParts.GamePlayerManager->GameResult() : GameResultType::Undefined;
    mNetwork.SendGameResult(data);
}

// Quitting is tested first, so it counts as a win for seat 2 whatever the score, and even in
// offline mode. An expired timer gives the same result but, unlike quitting, keeps the request
// marked as normally finished and waits for the reply to end the match.
void V2MatchResults::SendGetMatchResultRequest(bool quitting, bool timerExpired) {
    GameResultType result;
    if (quitting) {
        result = GameResultType::Player2Win;
    } else if (WebApiConnection::IsOfflineModeEnabled) {
        GameOver(GetOfflineVersusAIGameOverData());
        return;
    } else {
        result = timerExpired
                     ? GameResultType::Player2Win
                     : (mParts.GamePlayerManager ? mParts.GamePlayerManager->GameResult() : GameResultType::Undefined);
    }
    auto request = BuildResultRequest(result, true);
    // Both players sit at this device, so nothing is posted and the match ends with the local
    // record.
    if (mView.Is(V2MatchKind::Hotseat)) {
        GameOver(GetOfflineVersusAIGameOverData());
        return;
    }
    WebApiConnection* web = mParts.WebConnection.Get();
    Ref<V2MatchView> self(&mView);
    if (quitting) {
        request.NormalFinished = false;
        // The reply's record is not used; the stored defeat goes only once the server has the quit. The
        // player is in the lobby by then, so the reply reaches the kept web connection, not this match.
        if (web) {
            // Read now and not in the reply: a restart against the computer can overwrite the flag
            // while the request is still on its way.
            const bool storedDefeat = web->IsAIOpponentFromDatabase;
            web->PostData("user/result", Json::Write(request),
                          [connection = Ref<WebApiConnection>(web), storedDefeat](const ResponseResult& reply) {
                              // The handle is resolved again when the reply comes, since the
                              // connection may have gone in the meantime.
                              WebApiConnection* w = connection.Get();
                              if (w && storedDefeat && reply.Status == QuendraService::ResponseCode::Success)
                                  w->HttpRequestManager.DeleteUnresolvedVersusAIMatchFromPrefs();
                          });
        }
    } else if (web) {
        // The results live as long as their match: the handle tells whether it is still there.
        web->PostData("user/result", Json::Write(request), [self, this](const ResponseResult& reply) {
            if (self.Get()) GetMatchResultResponse(reply);
        });
    } else {
        // No connection means no reply will ever come, so the match has to be ended here.
        GameOver(GetOfflineVersusAIGameOverData());
        return;
    }
    // Runs right after posting, without waiting for the reply. The branches above that end the
    // match locally return before it.
    if (mParts.RechargeManager) mParts.RechargeManager->CheckSpentItemCharges();
}

// Both ways out end in GameOver, so the player gets a result even if the request failed. Only a
// successful reply with a readable record removes the stored defeat.
void V2MatchResults::GetMatchResultResponse(const ResponseResult& reply) {
    if (reply.Status == QuendraService::ResponseCode::Success) {
        auto record = Json::Read<QuendraNetwork::V2GameOverData>(reply.Data);
        if (record.Ok()) {
            // The server has the result: the stored defeat is no longer needed.
            DeleteUnresolvedVersusAIMatchFromPrefs();
            QuendraNetwork::V2GameOverData over = record.Value();
            // The server keeps no account for the computer and sends no figures for it: it keeps those
            // of its profile, the ones the match showed, instead of a level and rating of nothing.
            if (mView.Is(V2MatchKind::VersusAI) && mParts.GamePlayerManager) {
                const auto computer = mParts.GamePlayerManager->OtherPlayer();
                // The computer may hold either seat, so its seat decides which half of the record
                // is filled: in seat 2 its figures go to the P2 fields and the server's P1 figures
                // stay.
                const bool second = computer && computer->PlayerType == ClientType::Player2;
                if (computer) {
                    (second ? over.P2Elo : over.P1Elo) = computer->Elo();
                    (second ? over.P2Chips : over.P1Chips) = computer->Chips();
                    (second ? over.P2XP : over.P1XP) = computer->XP();
                }
            }
            GameOver(over);
            return;
        }
        // Falls through to the local record below, and the stored defeat is kept as for a failed
        // request.
        Logger::LogError("user/result: unreadable game-over record");
    }
    // The server did not take the result; the stored defeat stays for the replay after the next login.
    GameOver(GetOfflineVersusAIGameOverData());
}

// Builds the record from the player manager's result and the figures the players hold now; nothing
// is added for the match just played. Without a player manager the result is undefined and no
// figures are set.
QuendraNetwork::V2GameOverData V2MatchResults::GetOfflineVersusAIGameOverData() const {
    QuendraNetwork::V2GameOverData data;
    data.Result = mParts.GamePlayerManager ? mParts.GamePlayerManager->GameResult() : GameResultType::Undefined;
    data.NormalFinished = true;
    if (!mParts.GamePlayerManager) return data;
    const auto me = mParts.GamePlayerManager->ThisPlayer();
    const auto other = mParts.GamePlayerManager->OtherPlayer();
    const V2KorvelPlayer* p1 = nullptr;
    const V2KorvelPlayer* p2 = nullptr;
    // Win is seen from this player's seat: with this player in seat 2, Player2Win sets it and
    // Player1Win does not. The pointers are sorted by seat, so P1 figures belong to seat 1 whoever
    // sits there.
    if (me->PlayerType == ClientType::Player1) {
        p1 = me.get();
        p2 = other.get();
        data.Win = data.Result == GameResultType::Player1Win;
    } else if (me->PlayerType == ClientType::Player2) {
        p1 = other.get();
        p2 = me.get();
        data.Win = data.Result == GameResultType::Player2Win;
    }
    if (p1 && p2) {
        data.P1Elo = p1->Elo();
        data.P1Chips = p1->Chips();
        data.P1XP = p1->XP();
        data.P2Elo = p2->Elo();
        data.P2Chips = p2->Chips();
        data.P2XP = p2->XP();
    }
    return data;
}

// Shared end of the local and the server route. Gameplay input goes off first, so no shot can be
// started while the rest is closed down. The interface, cameras and ball-in-hand part may each be
// absent, and their steps are then skipped.
void V2MatchResults::GameOver(const QuendraNetwork::V2GameOverData& record) {
    CrossPlatformInput::SetGameplayInput(false);
    mOver = true;
    IngameUIBase* ui = mView.UI();
    // Shown to the winner only; the side that conceded gets just the game-over window.
    if (ui && record.Conceded && record.Win)
        ui->SetInfoMessageNoWait(Localization::Localize("ID_OpponentConceded"), "", 2.0f, false);
    if (ui) ui->OpenGameOverWindow(record);
    mParts.GameStateManager->TryGameOver(mView.TheGameType());
    if (V2CameraManager* cameras = mParts.GameCameraManager.Get()) cameras->SwitchState(V2CamManagerState::Wander);
    if (ui) ui->SetHitPanelInteraction(false, false);
    mView.Commands().DisableCue();
    // A placement still under way is ended before the component is switched off.
    if (V2EightballReposition* rep = mParts.EightballRep.Get()) {
        rep->OnEndReposition();
        rep->SetEnabled(false);
    }
    WebApiConnection* web = mParts.WebConnection.Get();
    if (!WebApiConnection::IsOfflineModeEnabled) {
        ReportRankedResult(record.Win);
        LoadInterstitialOnce();
    }
    // Outside the offline test above, so offline wins count for the session too.
    if (record.Win && web && web->PlayerData) web->PlayerData->SessionMatchWonCount += 1;
}

// Does nothing unless the bet is ranked and the player has tournament progress for this game type.
// A win is queued and stored for the lobby; the analytics event goes out for wins and losses
// alike.
void V2MatchResults::ReportRankedResult(bool win) {
    WebApiConnection* web = mParts.WebConnection.Get();
    const auto match = mView.CurrentMatchData();
    if (!web || !web->PlayerData || !web->PlayerData->UserData || !match || match->Bet != QuendraService::Bet::Ranked)
        return;
    const QuendraService::UserTournamentProgressData* progress =
        web->PlayerData->GetUserTournamentProgress(mView.TheGameType());
    if (!progress) return;
    const int round = progress->CurrentRoundIndex.value_or(0);
    const int tier = progress->CurrentTierIndex.value_or(0);
    if (win) {
        if (web->PopupQueueManager) web->PopupQueueManager->AddToQueue(PanelType::RoundUnlockedAndChampionPanel, false);
        else Logger::LogWarning("GameOver: no popup queue; the round-unlocked popup is not queued");
        // Read by the round-unlocked popup when the lobby shows it.
        const std::string& id = web->PlayerData->UserData->UserId;
        // Each key ends in the user id, which keeps accounts on one device apart. Round and tier
        // are stored as plain indices, counted from 0.
        SettingsStore& store = SettingsStore::Shared();
        store.SetBool("UserWonTheRankedMatch" + id, true);
        store.SetInt("LastWonRoundIndex" + id, round);
        store.SetInt("LastWonTierIndex" + id, tier);
        store.SetString("LastWonGameType" + id, EnumName(mView.TheGameType()));
        store.Save();
    }
    // The tier is sent one higher than its index, the round as it stands: a win at round index 2
    // and tier index 0 reports "Round2Won" and "Tier 1".
    QuendraGoogleAnalytics::Instance()->SendEvent("RankedBetSystem",
                                                  "Round" + std::to_string(round) + (win ? "Won" : "Lose"),
                                                  "Tier " + std::to_string(tier + 1), 1);
}

void V2MatchResults::LoadInterstitialOnce() {
    if (mInterstitialRequested || WebApiConnection::IsOfflineModeEnabled) return;
    // Set before the manager is looked up, so a missing manager is logged once and not tried again
    // by this object.
    mInterstitialRequested = true;
    const WebApiConnection* web = mParts.WebConnection.Get();
    if (InterstitialAdManager* ads = web ? web->InterstitialAdManager.Get() : nullptr) ads->LoadInterstitial();
    else Logger::LogWarning("No interstitial advert manager; no advert requested");
}

// Stores the match as a seat 2 win, not normally finished, so that leaving it unresolved counts as
// a defeat. This applies only to opponents taken from the database; a result accepted by the
// server removes it again.
void V2MatchResults::WriteUnresolvedVersusAIMatchToPrefs() {
    WebApiConnection* web = mParts.WebConnection.Get();
    if (web && web->IsAIOpponentFromDatabase)
        web->HttpRequestManager.WriteUnresolvedVersusAIMatchToPrefs(
            BuildResultRequest(GameResultType::Player2Win, false));
}

void V2MatchResults::DeleteUnresolvedVersusAIMatchFromPrefs() {
    WebApiConnection* web = mParts.WebConnection.Get();
    if (web && web->IsAIOpponentFromDatabase) web->HttpRequestManager.DeleteUnresolvedVersusAIMatchFromPrefs();
}

namespace {
// Takes the player from the running match, or else from the web connection's profile. With neither
// it logs and leaves the current match and scene untouched. The new match is casual, so its result
// skips the ranked report.
void RestartWith(V2MatchView& gm, V2MatchNetwork& network, std::shared_ptr<QuendraService::UserData> opponent,
                 QuendraService::MatchType type) {
    WebApiConnection* web = gm.Web();
    const auto match = gm.CurrentMatchData();
    std::shared_ptr<QuendraService::UserData> user = match ? match->User : nullptr;
    if (!user && web && web->PlayerData) user = web->PlayerData->UserData;
    if (!user) {
        Logger::LogError("Restart: no profile");
        return;
    }
    auto data = std::make_shared<QuendraService::MatchData>(user, std::move(opponent), "", 0, "", "", gm.TheGameType(),
                                                            type, QuendraService::Bet::Casual, Guid::Empty(), 0, false);
    // Both holders get the same object, and both must have it before the scene is loaded again
    // below.
    if (web && web->PlayerData) web->PlayerData->MatchData = data;
    network.SetMatchData(data);
    SceneManager::LoadScene(SceneManager::GetActiveScene().Name());
}
} // namespace

void V2MatchResults::RestartGameAsHotseat() {
    const auto match = mView.CurrentMatchData();
    if (!match || !match->User) {
        Logger::LogError("RestartGameAsHotseat: no profile");
        return;
    }
    // Writing to JSON and reading back gives the second seat a profile object of its own, so the
    // two seats do not share one. If the reading fails, a plain copy is used.
    auto copy = Json::Read<QuendraService::UserData>(Json::Write(*match->User));
    RestartWith(mView, mNetwork, std::make_shared<QuendraService::UserData>(copy.Ok() ? copy.Value() : *match->User),
                QuendraService::MatchType::Hotseat);
}

// Runs as a routine on the host because an opponent may not be available at once.
void V2MatchResults::RestartGameAsVersusAI(bool fromDatabase, bool botMatch) {
    mHost.StartCoroutine(RestartGameAsVersusAIRoutine(fromDatabase, botMatch));
}

Routine V2MatchResults::RestartGameAsVersusAIRoutine(bool fromDatabase, bool botMatch) {
    WebApiConnection* web = mParts.WebConnection.Get();
    if (!web) {
        RestartWith(mView, mNetwork, std::make_shared<QuendraService::UserData>(), QuendraService::MatchType::VersusAI);
        co_return;
    }
    if (fromDatabase) web->PostData("user/timeout/", "\"\"");
    // Set before the scene reloads, because it later decides whether a defeat is stored and
    // deleted for the new match.
    web->IsAIOpponentFromDatabase = fromDatabase;
    std::shared_ptr<QuendraService::UserData> opponent = web->GetRandomAIOpponent(botMatch);
    // Asks again every quarter of a second until an opponent turns up. The connection is looked up
    // afresh after each wait, and the routine ends without a restart if it has gone.
    while (!opponent) {
        co_await Wait::Seconds(0.25f);
        web = mParts.WebConnection.Get();
        if (!web) co_return;
        opponent = web->GetRandomAIOpponent(botMatch);
    }
    RestartWith(mView, mNetwork, opponent, QuendraService::MatchType::VersusAI);
}

// Matters only while waiting for the match to begin; once it has started the call does nothing.
void V2MatchResults::ShowSessionTimeOut() {
    if (mView.IsStarted()) return;
    IngameUIBase* ui = mView.UI();
    if (!ui) return;
    ui->SetInfoMessageNoWait(Localization::Localize("ID_OpponentTimeout"), Localization::Localize("ID_MayReturnLobby"),
                             2.0f, false);
    const auto match = mView.CurrentMatchData();
    // True only for a casual, normal match of eight-ball or nine-ball. A casual snooker match, for
    // example, gives false, as does missing match data.
    const bool casualPool = match && match->Bet == QuendraService::Bet::Casual &&
                            match->MatchType == QuendraService::MatchType::Normal &&
                            (match->GameType == QuendraService::GameType::EightBall ||
                             match->GameType == QuendraService::GameType::NineBall);
    ui->ShowOpponentTimeout(casualPool);
}

} // namespace Quendra
