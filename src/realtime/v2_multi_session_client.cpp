/*
 * Runs a player's link to the game server for one match: dialling, joining, pings, redialling
 * after a drop, and leaving. ConnectGameServer dials, AuthResponse leads to OnConnectedToServer,
 * which joins or rejoins, and StartGameSession starts play; Update drives the timers in between.
 * The Send methods pack records into numbered slots for the server, and the handlers for its
 * messages pass them on to Events, which may be unset. Three marks steer what a closed link means:
 * mClientData exists once a join was sent, mGracefulDisconnect says the end was expected, and
 * mReconnect says redialling is under way.
 */
#include "realtime/v2_multi_session_client.h"

#include <chrono>
#include <string>
#include "frame/log/logger.h"
#include "frame/settings/quick_config.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/json/guid.h"
#include "records/realtime/carom_rule_data.h"
#include "records/realtime/cue_sync_data.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "records/realtime/eight_ball_sync_data.h"
#include "records/realtime/game_result_data.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/nine_ball_rule_data.h"
#include "records/realtime/reconnect_to_session_data.h"
#include "records/realtime/session_item_data.h"
#include "records/realtime/snooker_rule_data.h"
#include "records/realtime/start_settings_data.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/turn_start_data.h"
#include "records/realtime/v2_game_over_data.h"
#include "platform/json/json.h"
#include "realtime/v2_qd_photon_client.h"
#include "realtime/v2_realtime_records.h"
#include "realtime/v2_session_events.h"
#include "services/quendra_custom_analytics.h"
#include "records/web/disconnect_request.h"
#include "records/web/player_state.h"
#include "records/web/web_routes.h"
#include "records/web/match_data.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/token_generator.h"
#include "web/web_api_connection.h"

namespace Quendra {

using Op = V2ServerRpcCode;
using R = V2RealtimeRecords;
using Notice = V2SessionEvents::LinkNotice;

V2MultiSessionClient::V2MultiSessionClient() = default;

// A std::thread that is still joinable when destroyed ends the program, and the pause thread uses
// the Photon client, so it is stopped before the members go.
V2MultiSessionClient::~V2MultiSessionClient() { StopPauseThread(); }

// The dial deadline, the redial window, the pings and the pong times are all read from this one
// clock, so they can be compared with each other.
float V2MultiSessionClient::Now() { return Time::RealtimeSinceStartup(); }

bool V2MultiSessionClient::IsReady() const { return mPhotonInstance && mPhotonInstance->IsConnectedAndReady(); }

bool V2MultiSessionClient::IsConnected() const { return IsReady(); }

// Returns true when a dial was started, not when the player is connected: success arrives later
// through AuthResponse. ReconnectStep calls it again for each redial, with the same match data.
bool V2MultiSessionClient::ConnectGameServer(bool) {
    const bool haveParameters = MatchData && !MatchData->ServerAddress.empty() && MatchData->User &&
                                !MatchData->User->UserId.empty() && MatchData->Opponent &&
                                !MatchData->Opponent->UserId.empty();
    if (!haveParameters) {
        Logger::Log("Error in connection parameters");
        return false;
    }
    if (AuthToken.empty()) {
        // The deployment's configuration resource holds the token and the salt of its hash.
        const QuickConfig config(WebApiConnection::ResourcesFolder() + "/" + WebApiConnection::ConfigResource + ".txt");
        // The token and the generator's settings must be in place before the client below is
        // built, because its constructor gets the hash made from both.
        AuthToken = config.GetConfig("AuthToken").value_or("");
        QuendraService::TokenGenerator::Instance().Configure(config);
        // TLS to the game server where the deployment asks for it, verified against its authorities
        // (a file beside the resources; none named: the system's).
        if (config.GetConfig("RealtimeTls").value_or("") == "true") {
            const std::string authorities = config.GetConfig("RealtimeCaFile").value_or("");
            // The empty test comes first because front() on an empty string is undefined. A
            // relative name such as "certs/ca.pem" is looked up below the resources folder, while
            // "/etc/ca.pem" is used as it is.
            mTlsAuthorities = authorities.empty() || authorities.front() == '/'
                                  ? authorities
                                  : WebApiConnection::ResourcesFolder() + "/" + authorities;
        }
    }
    if (!mPhotonInstance) {
        // Built once and kept, so a redial uses the same client object, with its hash and TLS
        // setting, and only dials again.
        mPhotonInstance = std::make_unique<V2QdPhotonClient>(
            QuendraService::TokenGenerator::Instance().GenerateSha1(AuthToken), this, RealtimeProtocol::Tcp);
        if (mTlsAuthorities) mPhotonInstance->RequireTls(*mTlsAuthorities);
    }
    if (mPhotonInstance->ConnectToGameServer(MatchData->ServerAddress, MatchData->TcpPort, MatchData->WebSocketPort)) {
        // Only the first dial gets this deadline. Redials are bounded by the reconnection window
        // in ReconnectStep instead.
        if (!mClientData && !mReconnect) mConnectDeadline = Now() + ConnectTimeout;
        return true;
    }
    Logger::LogError("Failed to connect server: " + MatchData->ServerAddress);
    return false;
}

void V2MultiSessionClient::Update() {
    // Serviced before the timers below, so that what it delivers is already taken into account
    // when they decide in the same frame.
    if (mPhotonInstance) mPhotonInstance->Service();
    if (mReconnect) ReconnectStep();
    CheckConnectTimeout();
    if (Events && Events->IsGameStarted()) CheckConnection();
    // A negative mNextPing means that pings are off. The next one is counted from now rather than
    // from the missed time, so a long frame is followed by one ping and not by a burst.
    if (mNextPing >= 0 && Now() >= mNextPing) {
        mNextPing = Now() + PingGameServerInterval;
        PingGameServer();
    }
}

void V2MultiSessionClient::OnDestroy() {
    // The thread must end first, since it sends through the client that is disconnected next.
    StopPauseThread();
    if (mPhotonInstance) mPhotonInstance->Disconnect();
}

// --- Handshake, liveness and the reconnection window ---

void V2MultiSessionClient::AuthResponse(V2AuthCode code) {
    // A refusal is only logged. On a first dial the deadline stays set, so CheckConnectTimeout
    // still ends the attempt; during a reconnection the window in ReconnectStep keeps running.
    if (code != V2AuthCode::AuthPassed) {
        Logger::Log("AuthResponse failed: " + std::to_string(static_cast<int>(code)));
        return;
    }
    OnConnectedToServer();
    mPhotonInstance->SetState(V2QdPhotonClient::ClientConnectionState::ConnectedToGameserver);
}

void V2MultiSessionClient::CheckConnectTimeout() {
    // A negative deadline means that no first dial is being timed. It is cleared at once, so the
    // time-out fires a single time per dial.
    if (mConnectDeadline < 0 || Now() < mConnectDeadline) return;
    mConnectDeadline = -1;
    Logger::LogError("Connecting to the game server timed out after " +
                     std::to_string(static_cast<int>(ConnectTimeout)) + " s");
    // Set before Disconnect, so that OnDisconnectedFromGameServer returns early and the player
    // sees CantConnect without a second notice on top.
    mConnectTimedOut = true;
    mGivenUp = true;
    mNextPing = -1;
    if (mPhotonInstance) mPhotonInstance->Disconnect();
    if (Events) Events->ShowLinkNotice(Notice::CantConnect);
}

void V2MultiSessionClient::OnConnectedToServer() {
    // The link is up, so the dial can no longer time out, and an earlier expected end no longer
    // counts for this new link.
    mConnectDeadline = -1;
    mGracefulDisconnect = false;
    // A rejoin keeps mClientData and the session id and sends the last shot with any stored
    // reposition, so the server can take up the running match. It ends here: no new join, no
    // loading state and no waiting notice.
    if (mReconnect) {
        mReconnect = false;
        const std::string own = mClientData ? mClientData->PlayerId : std::string();
        QuendraNetwork::ReconnectToSessionData rejoin(mLastHitBallInfoData, own, LastRepositionPos, RepositionExists);
        mPhotonInstance->Send(Op::ReconnectToSession,
                              {{0, R::ToValue(rejoin)}, {1, std::int32_t{mSessionId}}, {2, SeatTicket()}});
        // Cleared only after the rejoin record was built from them, so the same reposition isn't
        // sent again with a later rejoin.
        RepositionExists = false;
        LastRepositionPos = {};
        return;
    }
    ReportLoadingState(QuendraService::PlayerState::ConnectedToServer);
    if (Events) Events->ShowLinkNotice(Notice::WaitingForOpponent);
    mNextPing = Now() + 1.0f;
    // A rematch says so, and who broke in the game before, so the other player breaks this one.
    WebApiConnection* web = WebConnection.Get();
    // When this is true, web and its PlayerData are known to exist, which is why the reset below
    // uses them without another check.
    const bool rematch = web && web->PlayerData && web->PlayerData->Rematch;
    const bool lastBreak = web && web->PlayerData && web->PlayerData->LastGameBreak;
    mClientData = QuendraNetwork::ClientData(*MatchData, ClientCueData, rematch, lastBreak, IsChallenger,
                                             QuendraService::DuelType::None);
    // The flag is for this start of the match scene only: a later match from the lobby is no rematch.
    if (rematch) web->PlayerData->Rematch = false;
    // From here on mClientData is set, which the other methods read as "a session was joined": it
    // turns on CheckConnection, makes a drop worth a reconnection and makes ReturnToLobby report
    // the leave.
    mPhotonInstance->Send(Op::JoinSession, {{0, R::ToValue(*mClientData)}, {1, SeatTicket()}});
}

// Sent with the first join and with each rejoin; empty when there is no match data.
std::string V2MultiSessionClient::SeatTicket() const {
    // The match's password is this player's seat ticket from the service: the game server seats no one
    // without the ticket of the player it names.
    return MatchData ? MatchData->Password : std::string();
}

void V2MultiSessionClient::PongClient() {
    // CheckConnection measures the server's silence from this moment. Before the join there is no
    // record to stamp, so nothing happens.
    if (mClientData) mClientData->LastPingClient = static_cast<double>(Now());
}

void V2MultiSessionClient::PingGameServer() {
    // Called on schedule even while the link is down or frozen; the ping is then left out and the
    // schedule goes on.
    if (IsConnectionFrozen || !IsReady()) return;
    mPhotonInstance->SendPingServer();
}

// Cuts a link on which no pong was noted for longer than MaxConnectionCheckTime, even though the
// connection may still look open. Update calls it only once the game has started, and it looks at
// the silence at most once per ConnectionCheckTimeInterval.
void V2MultiSessionClient::CheckConnection() {
    mCurrentConnectionCheckTime = Now();
    if (!mClientData || mCurrentConnectionCheckTime - mPreviousConnectionCheckTime <= ConnectionCheckTimeInterval)
        return;
    mPreviousConnectionCheckTime = mCurrentConnectionCheckTime;
    const double silent = mCurrentConnectionCheckTime - mClientData->LastPingClient;
    if (silent > MaxConnectionCheckTime) {
        // After one cut mDisconnectCheck stays true until a pong makes the silence short again.
        // Without it, a link that was just rejoined would be cut at the next look, because
        // LastPingClient still holds the time from before the drop.
        if (mDisconnectCheck || mReconnect || mGracefulDisconnect) return;
        Logger::Log("CheckConnection Disconnected: " + std::to_string(silent));
        mPhotonInstance->Disconnect();
        mDisconnectCheck = true;
    } else if (!mGracefulDisconnect) {
        // A pong is recent enough, so a later silence may cut the link again. After an expected
        // end the mark is left as it is.
        mDisconnectCheck = false;
    }
}

// Opens the reconnection window; the dialling itself is done by ReconnectStep, which Update calls
// while mReconnect is true.
void V2MultiSessionClient::EnableReconnect() {
    mFirstReconnectTime = Now();
    // A time before the clock's start makes the wait look long over: with the clock at 5, the
    // first step sees a gap of 25 seconds, so a RetryTimer below that lets it dial at once.
    mPreviousReconnectTime = -20.0f;
    mReconnect = true;
}

// Closes the window quietly, with no notice and no report; giving up with both is done in
// ReconnectStep.
void V2MultiSessionClient::DisableReconnect() {
    mReconnect = false;
    mFirstReconnectTime = mPreviousReconnectTime = 0.0f;
}

void V2MultiSessionClient::ReconnectStep() {
    mCurrentReconnectTime = Now();
    // The end of the window is tested before any retry, so no new dial starts after it. Clearing
    // mReconnect below keeps this branch from running again in the next frame.
    if (mCurrentReconnectTime - mFirstReconnectTime >= ReconnectMaxTimer) {
        Logger::Log("Time passed and can't still connect to game server " + std::to_string(mCurrentReconnectTime));
        if (Events) Events->ShowLinkNotice(Notice::CantReconnect);
        SendDisconnectToBackend(DisconnectType::Dropped);
        mReconnect = false;
        mGivenUp = true;
        return;
    }
    if (mCurrentReconnectTime - mPreviousReconnectTime <= RetryTimer) return;
    // Stamped before the state test, so when an attempt is still under way the next look also
    // waits a full RetryTimer.
    mPreviousReconnectTime = mCurrentReconnectTime;
    // Only a link that is down can be dialled again; the attempt under way is left to finish.
    if (mPhotonInstance && mPhotonInstance->State() != V2QdPhotonClient::ClientConnectionState::Disconnected) return;
    Logger::Log("Trying to reconnect server..");
    // The result isn't needed: a failed dial is tried again after RetryTimer, and a successful one
    // clears mReconnect in OnConnectedToServer.
    ConnectGameServer(false);
}

// Decides what a closed link means for the player: the session is over, the reconnection chances
// are used up, or the connection has a problem that can still be mended. It doesn't start
// redialling itself; that takes EnableReconnect.
void V2MultiSessionClient::OnDisconnectedFromGameServer(int cause) {
    using Cause = V2QdPhotonClient::DisconnectCause;
    Logger::Log("OnDisconnectedFromServer Disconnected:" + std::to_string(cause));
    Logger::Log(std::string("OnDisconnectedFromServer mReconnect:") + (mReconnect ? "True" : "False"));
    Logger::Log(std::string("OnDisconnectedFromServer mGracefulDisconnect:") +
                (mGracefulDisconnect ? "True" : "False"));
    mDisconnectCheck = true;
    // A dial that timed out was already reported; its own end says nothing new.
    if (mConnectTimedOut) return;
    // A first dial that failed outright is reported here, not again by the time-out.
    if (!mClientData) mConnectDeadline = -1;
    // An expected end, or one before any join, is final. While redialling, only a close by the
    // server counts as such; other causes fall through. For example, a server close after
    // GetGameOver gives SessionOver, while a drop in the middle of a joined match with 2 chances
    // left gives ConnectionProblem.
    if ((cause == static_cast<int>(Cause::DisconnectByServer) || !mReconnect) &&
        (mGracefulDisconnect || !mClientData)) {
        if (Events) Events->ShowLinkNotice(Notice::SessionOver);
        return;
    }
    // The count comes from the server through OpponentReconnected. At 0 the match is given up here
    // and reported with its own reason, before any redial.
    if (mReconnectChanceLeft <= 0) {
        mGivenUp = true;
        if (Events) Events->ShowLinkNotice(Notice::NoReconnectionLeft);
        SendDisconnectToBackend(DisconnectType::ReconnectChancesFinished);
        return;
    }
    if (Events) Events->ShowLinkNotice(Notice::ConnectionProblem);
}

// The marks are set before the link closes: mGracefulDisconnect makes the handler of the closed
// link treat it as expected, and with the window closed Update doesn't dial again.
void V2MultiSessionClient::Leave() {
    mGracefulDisconnect = true;
    mNextPing = -1;
    DisableReconnect();
    if (mPhotonInstance) mPhotonInstance->Disconnect();
}

void V2MultiSessionClient::ReturnToLobby() {
    // A match that never joined a session (one played on this machine) has nothing to report.
    const bool live = mClientData.has_value();
    // Said before the link closes, so the opponent hears of a leave rather than of a dropped link.
    SendQuitRequest();
    Leave();
    // The report goes through the web connection and not through the game server link, so it can
    // follow the closing of that link.
    if (live) SendDisconnectToBackend(DisconnectType::User);
}

void V2MultiSessionClient::SendDisconnectToBackend(DisconnectType type) {
    // The match id counts as valid once GetNewMatchId has accepted one; a report with any other id
    // would name no known match.
    if (!IsMatchIdValid || !MatchData) {
        Logger::LogWarning("Can't send Disconnect Request");
        return;
    }
    // The first reason is the one the session ended for; a later leaving of the match says nothing new.
    if (mDisconnectReported) return;
    WebApiConnection* web = WebConnection.Get();
    if (!web) return;
    // Set only when a web connection is there, so a call without one doesn't use up the single
    // report.
    mDisconnectReported = true;
    // The cast carries the number over, so both DisconnectType enums must keep the same values for
    // the same reasons.
    const QuendraService::DisconnectRequest report(MatchData->MatchId,
                                                   static_cast<QuendraService::DisconnectType>(type));
    web->PostData(std::string(QuendraService::WebRoutes::ReportDisconnect), Json::Write(report));
}

// Reports the start and the end of the room's awakening directly after each other, and only for
// the tutorial's second module.
void V2MultiSessionClient::ReportRoomAwake(bool inTutorialModule2) {
    if (!inTutorialModule2) return;
    ReportLoadingState(QuendraService::PlayerState::Entered3DRoomAwake);
    ReportLoadingState(QuendraService::PlayerState::Entered3DRoomAwakeDone);
}

void V2MultiSessionClient::ReportLoadingState(QuendraService::PlayerState state) {
    WebApiConnection* web = WebConnection.Get();
    // Players who haven't finished the tutorial are reported to neither the service nor the
    // analytics.
    if (!web || !web->IsTutorialFinished || !web->PlayerData) return;
    web->SendPlayerState(state);
    // The event carries the state's name, so renaming a PlayerState member also changes what the
    // analytics receive.
    QuendraCustomAnalytics::SendCustomAnalyticsEvent(web, std::string(EnumName(web->CurrentLoginProvider)),
                                                     AnalyticCategoryKey, std::string(EnumName(state)));
}

// --- Pause ---

void V2MultiSessionClient::OnApplicationPause(bool paused) {
    // While the application is paused, a thread of its own acknowledges the server's messages
    // every 100 ms, so the link is kept up without Update. On resume the thread is ended first,
    // and then the waiting messages are handled with ServiceNow.
    if (paused) {
        if (!mPhotonInstance) return;
        // A second pause without a resume would otherwise assign to a std::thread that is still
        // joinable, which ends the program.
        StopPauseThread();
        {
            const std::lock_guard lock(mThreadClientLock);
            mThreadClient = mPhotonInstance.get();
        }
        mThread = std::thread([this] {
            for (;;) {
                {
                    // The lock is held for the whole send, so StopPauseThread can't clear the
                    // pointer in the middle of one. It is released before the sleep, so clearing
                    // never has to wait for the 100 ms.
                    const std::lock_guard lock(mThreadClientLock);
                    if (!mThreadClient) return;
                    mThreadClient->SendAcksOnly();
                    ++mPauseAcks;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        return;
    }
    StopPauseThread();
    if (mPhotonInstance) mPhotonInstance->ServiceNow();
}

void V2MultiSessionClient::StopPauseThread() {
    {
        const std::lock_guard lock(mThreadClientLock);
        // The null pointer is the stop signal: the loop sees it after its current sleep and
        // returns, so the join below waits about 100 ms at most besides a send under way. The lock
        // must be released before joining, or the thread could never take it to see the signal.
        mThreadClient = nullptr;
    }
    if (mThread.joinable()) mThread.join();
}

// --- Operations ---

void V2MultiSessionClient::SendHitBall(const QuendraNetwork::HitBallData& shot) {
    // A shot that can't be sent isn't recorded either, so a rejoin never names a shot that was not
    // handed to the link.
    if (IsConnectionFrozen || !IsReady()) {
        Logger::Log("Not connected, shot not sent", Logger::LogLevel::Debug_5);
        return;
    }
    mPhotonInstance->Send(Op::GetHitBallServer, {{0, R::ToValue(shot)}});
    // One counter runs over the shots of both players, because ExecuteHitBall continues it too:
    // the first shot gets 0, the opponent's answer 1, the next own shot 2. The record kept here is
    // what a rejoin sends as the last shot.
    const int count = mHasShot ? mLastHitBallInfoData.HitCount + 1 : 0;
    mLastHitBallInfoData = QuendraNetwork::HitBallInfoData(shot.ForceDirection, shot.ForcePosition, shot.CuePower,
                                                           mClientData ? mClientData->PlayerId : std::string(), count);
    mHasShot = true;
}

void V2MultiSessionClient::SendCueSync(const QuendraNetwork::CueSyncData& pose) {
    // A pose that can't be sent is dropped without a log line, unlike a shot.
    if (IsReady()) mPhotonInstance->Send(Op::GetCueSyncServer, {{0, R::ToValue(pose)}});
}

void V2MultiSessionClient::SendQuitRequest() {
    // The server gets this only over a ready link, so ReturnToLobby must call it before Leave.
    if (IsReady()) mPhotonInstance->Send(Op::QuitRequest);
}

// The rest forward without a check of their own but that a connection exists.
#define QUENDRA_FORWARD(Name, Code, ...)                                           \
    if (!mPhotonInstance) {                                                        \
        Logger::Log("Not connected, not sent: " #Name, Logger::LogLevel::Debug_5); \
        return;                                                                    \
    }                                                                              \
    mPhotonInstance->Send(Op::Code, __VA_ARGS__);

// The macro returns from the method around it when there is no client. It takes the payload as
// variadic arguments because commas inside braces still separate macro arguments.
void V2MultiSessionClient::SendEightBallSyncTurn(const QuendraNetwork::EightBallRuleData& record) {
    QUENDRA_FORWARD(SendEightBallSyncTurn, GetEightBallSyncTurn, {{0, R::ToValue(record)}})
}
void V2MultiSessionClient::SendEightBallRuleData(const QuendraNetwork::EightBallRuleData& record, bool fullSync) {
    // Slot 0 carries the record and slot 1 the flag; the other rule data methods use the same
    // layout.
    QUENDRA_FORWARD(SendEightBallRuleData, GetEightBallRuleData, {{0, R::ToValue(record)}, {1, fullSync}})
}
void V2MultiSessionClient::SendNineBallRuleData(const QuendraNetwork::NineBallRuleData& record, bool fullSync) {
    QUENDRA_FORWARD(SendNineBallRuleData, GetNineBallRuleData, {{0, R::ToValue(record)}, {1, fullSync}})
}
void V2MultiSessionClient::SendCaromRuleData(const QuendraNetwork::CaromRuleData& record, bool fullSync) {
    QUENDRA_FORWARD(SendCaromRuleData, GetCaromRuleData, {{0, R::ToValue(record)}, {1, fullSync}})
}
void V2MultiSessionClient::SendSnookerRuleData(const QuendraNetwork::SnookerRuleData& record, bool fullSync) {
    QUENDRA_FORWARD(SendSnookerRuleData, GetSnookerRuleData, {{0, R::ToValue(record)}, {1, fullSync}})
}
void V2MultiSessionClient::SendNineBallSyncTurn(const QuendraNetwork::NineBallRuleData& record) {
    QUENDRA_FORWARD(SendNineBallSyncTurn, GetNineBallSyncTurn, {{0, R::ToValue(record)}})
}
void V2MultiSessionClient::SendCaromSyncTurn(const QuendraNetwork::CaromRuleData& record) {
    QUENDRA_FORWARD(SendCaromSyncTurn, GetCaromSyncTurn, {{0, R::ToValue(record)}})
}
void V2MultiSessionClient::SendSnookerSyncTurn(const QuendraNetwork::SnookerRuleData& record) {
    QUENDRA_FORWARD(SendSnookerSyncTurn, GetSnookerSyncTurn, {{0, R::ToValue(record)}})
}
// Operations without data pass an empty payload; the code alone is the message.
void V2MultiSessionClient::SendConfirmSyncApprove() { QUENDRA_FORWARD(SendConfirmSyncApprove, ConfirmSyncApprove, {}) }
void V2MultiSessionClient::SendTurnStart(const QuendraNetwork::TurnStartData& turn) {
    QUENDRA_FORWARD(SendTurnStart, GetTurnStart, {{0, R::ToValue(turn)}})
}
void V2MultiSessionClient::SendTimerExpired(int turnNumber) {
    // The braces fix the type on the wire to a 32-bit integer and refuse a narrowing conversion at
    // compile time.
    QUENDRA_FORWARD(SendTimerExpired, GetTimerExpired, {{0, std::int32_t{turnNumber}}})
}
void V2MultiSessionClient::SendLostByTimerExpire() { QUENDRA_FORWARD(SendLostByTimerExpire, GetLostByTimerExpire, {}) }
void V2MultiSessionClient::SendSkipTurn() { QUENDRA_FORWARD(SendSkipTurn, GetSkipTurn, {}) }
void V2MultiSessionClient::SendConfirmTurnSkip() { QUENDRA_FORWARD(SendConfirmTurnSkip, ConfirmTurnSkip, {}) }
void V2MultiSessionClient::SendConcede() { QUENDRA_FORWARD(SendConcede, GetConcede, {}) }
void V2MultiSessionClient::SendGameResult(const QuendraNetwork::GameResultData& result) {
    QUENDRA_FORWARD(SendGameResult, GetGameResult, {{0, R::ToValue(result)}})
}
void V2MultiSessionClient::SendStartReposition() { QUENDRA_FORWARD(SendStartReposition, GetStartRepositionServer, {}) }
void V2MultiSessionClient::SendRepositionSync(Vector3 position) {
    QUENDRA_FORWARD(SendRepositionSync, GetRepositionSyncServer, {{0, position}})
}
void V2MultiSessionClient::SendEndReposition(Vector3 position) {
    QUENDRA_FORWARD(SendEndReposition, GetEndRepositionServer, {{0, position}})
}
void V2MultiSessionClient::SendChatMessage(const std::string& text, bool isQuickChat) {
    QUENDRA_FORWARD(SendChatMessage, GetChatMessage, {{0, text}, {1, isQuickChat}})
}
void V2MultiSessionClient::SendChatUsed() {
    // Later calls end here, however often the chat is used.
    if (mChatUsedSend) return;
    mChatUsedSend = true;
    QUENDRA_FORWARD(SendChatUsed, GetChatUsed, {})
}
void V2MultiSessionClient::SendMatchScoreOffer(int score) {
    QUENDRA_FORWARD(SendMatchScoreOffer, GetMatchScoreOffer, {{0, std::int32_t{score}}})
}
void V2MultiSessionClient::SendMatchScoreOfferResponse(bool accepted) {
    QUENDRA_FORWARD(SendMatchScoreOfferResponse, GetMatchScoreOfferResponse, {{0, accepted}})
}
void V2MultiSessionClient::SendScore(int score) { QUENDRA_FORWARD(SendScore, GetScore, {{0, std::int32_t{score}}}) }
void V2MultiSessionClient::SendRematchRequest() { QUENDRA_FORWARD(SendRematchRequest, GetRematchRequest, {}) }
void V2MultiSessionClient::SendUpdateUserItems(const QuendraNetwork::ItemIdData& rechargedItems) {
    QUENDRA_FORWARD(SendUpdateUserItems, GetUpdateUserItems, {{0, R::ToValue(rechargedItems)}})
}
#undef QUENDRA_FORWARD

// --- Responses ---

void V2MultiSessionClient::RequestSyncTurnData() {
    if (Events) Events->ClientSendSyncTurn();
}

// The server refused the rejoin. With the window closed and the end marked as expected, the
// closing of the link that follows reads as SessionOver and not as one more ConnectionProblem.
void V2MultiSessionClient::CantReconnect() {
    DisableReconnect();
    mGracefulDisconnect = true;
    if (Events) Events->ShowLinkNotice(Notice::CantReconnect);
}

void V2MultiSessionClient::OpponentReconnected(const std::string& playerId, int chancesLeft) {
    // The message comes for either player, in spite of the method's name; only the own id changes
    // the own count of chances, while Events hears of both.
    const bool own = mClientData && playerId == mClientData->PlayerId;
    if (own) mReconnectChanceLeft = chancesLeft;
    // The interrupted turn's pending work goes out again.
    if (Events) {
        // At most one of the three goes out, in this order: with a sync pending and the turn timer
        // expired, only the sync is sent again.
        if (Events->IsSyncPending()) Events->ClientSendSyncTurn();
        else if (Events->IsTurnTimerExpired()) SendTimerExpired(Events->TurnNumber());
        else if (Events->IsTurnSkipped()) SendSkipTurn();
        Events->Reconnected(own, chancesLeft);
    }
    Logger::Log("Reconnect chance left: " + std::to_string(mReconnectChanceLeft));
}

void V2MultiSessionClient::OpponentConnectionProblem() {
    // Once the match has ended as expected, the opponent's link is no longer of interest.
    if (!mGracefulDisconnect && Events) Events->ShowLinkNotice(Notice::OpponentConnectionProblem);
}

void V2MultiSessionClient::StartGameSession(const QuendraNetwork::StartSettingsData& settings) {
    // A rejoin repeats the start; a match under way keeps going.
    if (Events && Events->IsGameStarted()) {
        Logger::Log("StartGameSession again: the match is under way");
        return;
    }
    if (mClientData) mClientData->ClientType = settings.PlayerClientType;
    // Kept for OnConnectedToServer, which names this session when it rejoins.
    mSessionId = settings.SessionId;
    if (WebApiConnection* web = WebConnection.Get(); web && web->PlayerData) {
        using QuendraNetwork::ClientType;
        // Turn index 0 means that Player1 breaks. Player1 with index 0 and Player2 with index 1
        // both give true, Player1 with index 1 gives false. An undefined side leaves the stored
        // value alone. A rematch sends it with the next join.
        if (settings.PlayerClientType == ClientType::Player1 || settings.PlayerClientType == ClientType::Player2)
            web->PlayerData->LastGameBreak =
                (settings.PlayerClientType == ClientType::Player1) == (settings.TurnIndex == 0);
    }
    if (Events) Events->StartGame(settings);
}

void V2MultiSessionClient::ExecuteHitBall(const QuendraNetwork::HitBallData& shot) {
    // Tested before anything is stored, so a dropped shot neither reaches the table nor raises the
    // count nor goes into a rejoin.
    if (!R::IsPlayableShot(shot)) {
        Logger::LogError("ExecuteHitBall: a shot with values no table can play; dropped");
        return;
    }
    const int count = mHasShot ? mLastHitBallInfoData.HitCount + 1 : 0;
    const std::string opponent = MatchData && MatchData->Opponent ? MatchData->Opponent->UserId : std::string();
    // Recorded under the opponent's id, in the same record as own shots, so it always holds the
    // latest shot of either player.
    mLastHitBallInfoData =
        QuendraNetwork::HitBallInfoData(shot.ForceDirection, shot.ForcePosition, shot.CuePower, opponent, count);
    mHasShot = true;
    if (Events) Events->ApplyHitCueBall(shot);
}

void V2MultiSessionClient::GetRepositionHitBallClient(const QuendraNetwork::HitBallData& shot, Vector3 position) {
    if (Events) Events->ApplyRepositionHitBall(position, shot);
}

void V2MultiSessionClient::GetApproveSync() {
    if (Events) Events->ApproveSync();
}

void V2MultiSessionClient::GetOutOfSync() {
    if (Events) Events->OutOfSync();
    // The match can't go on after this, so the closing of the link that follows is treated as
    // expected.
    mGracefulDisconnect = true;
}

void V2MultiSessionClient::GetStartRepositionClient() {
    if (Events) Events->ApplyStartReposition();
}

void V2MultiSessionClient::GetEndRepositionClient(Vector3 position) {
    // A stored reposition is used up here: this message is neither applied nor confirmed, and the
    // next one is handled normally.
    if (RepositionExists) {
        RepositionExists = false;
        LastRepositionPos = {};
        return;
    }
    if (Events) Events->ApplyEndReposition(position);
    // Confirmed after Events was given the position, so the server hears of it once it was passed
    // on.
    if (mPhotonInstance) mPhotonInstance->Send(Op::EndPositionApplied);
}

void V2MultiSessionClient::GetGameOver(const QuendraNetwork::V2GameOverData& record) {
    // With these marks set, CheckConnection no longer cuts a silent link, and a later close shows
    // SessionOver instead of offering a reconnection.
    mGracefulDisconnect = true;
    mDisconnectCheck = true;
    // The pings go on: the room stays for a rematch while the result is shown.
    if (Events) Events->GameOver(record);
}

void V2MultiSessionClient::GetCueSyncClient(const QuendraNetwork::CueSyncData& pose) {
    // A message that arrives while Events is unset is dropped, here and in the plain forwarding
    // handlers below.
    if (Events) Events->ApplyCueSync(pose);
}

void V2MultiSessionClient::GetRepositionSyncClient(Vector3 position) {
    if (Events) Events->ApplyRepositionSync(position);
}

void V2MultiSessionClient::GetTurnTimerRunout(int turnNumber) {
    // Passed on only when the local turn timer has expired as well; otherwise the server's message
    // is ignored.
    if (Events && Events->IsTurnTimerExpired()) Events->TurnTimerRunout(turnNumber);
}

void V2MultiSessionClient::GetTurnSkipped(int turnNumber) {
    if (Events) Events->TurnSkipped(turnNumber);
}

void V2MultiSessionClient::GetSyncTurn(const QuendraNetwork::SyncTurnData& data) {
    if (Events) Events->ApplySyncTurn(data, true);
}

void V2MultiSessionClient::GetWaitingOpponentTimeout() {
    if (Events) Events->ShowSessionTimeOut();
}

void V2MultiSessionClient::GetOpponentQuit() {
    // Set before the notice, so a link that closes after the opponent left isn't taken for a drop.
    mGracefulDisconnect = true;
    if (Events) Events->ShowLinkNotice(Notice::OpponentQuit);
}

void V2MultiSessionClient::GetNewMatchId(const std::string& text) {
    const auto id = Guid::Parse(text);
    // Text that is no GUID leaves the earlier id and its validity as they were.
    if (!id) {
        Logger::LogError("MatchId is invalid: " + text);
        return;
    }
    if (MatchData) MatchData->MatchId = *id;
    // Opens the way for SendDisconnectToBackend, which refuses to report before this.
    IsMatchIdValid = true;
}

void V2MultiSessionClient::GetEnableConcede() {
    if (Events) Events->GetEnableConcede();
}

void V2MultiSessionClient::RequestResetSyncDataClient(bool fullSync) {
    if (Events) Events->SendGameRuleData(fullSync);
}

void V2MultiSessionClient::ResetEightBallSyncData(const QuendraNetwork::EightBallSyncData& record, bool fullSync) {
    if (Events) Events->ResetEightBallSyncData(record, fullSync);
}

void V2MultiSessionClient::ResetNineBallSyncData(const QuendraNetwork::NineBallSyncData& record, bool fullSync) {
    if (Events) Events->ResetNineBallSyncData(record, fullSync);
}

void V2MultiSessionClient::ResetCaromSyncData(const QuendraNetwork::CaromSyncData& record, bool fullSync) {
    if (Events) Events->ResetCaromSyncData(record, fullSync);
}

void V2MultiSessionClient::ResetSnookerSyncData(const QuendraNetwork::SnookerSyncData& record, bool fullSync) {
    if (Events) Events->ResetSnookerSyncData(record, fullSync);
}

void V2MultiSessionClient::GetTurnSkipConfirm() {
    if (Events) Events->GetTurnSkipConfirm();
}

void V2MultiSessionClient::GetChatMessage(const std::string& text, bool isQuickChat) {
    if (Events) Events->GetChatMessage(text, isQuickChat);
}

void V2MultiSessionClient::GetMatchScoreOffer(int score) {
    if (Events) Events->GetMatchScoreOffer(score);
}

void V2MultiSessionClient::GetMatchScoreOfferResponse(bool accepted) {
    if (Events) Events->GetMatchScoreOfferResponse(accepted);
}

void V2MultiSessionClient::GetSessionItems(const QuendraNetwork::SessionItemData& player1Items,
                                           const QuendraNetwork::SessionItemData& player2Items, bool chargeUpdate) {
    if (Events) Events->UpdateUserItems(player1Items, player2Items, chargeUpdate);
}

void V2MultiSessionClient::GetOutOfChargeItems(const QuendraNetwork::ItemIdData& items) {
    if (Events) Events->OutOfChargeItems(items);
}

void V2MultiSessionClient::GetAutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items) {
    if (Events) Events->AutoRechargedItems(items);
}

void V2MultiSessionClient::GetRematchRequest() {
    if (Events) Events->RematchRequest();
}

// Plays again by loading the active match scene anew, with a fresh join instead of a rejoin. The
// pings stop and the end is marked as expected before the link closes, so no connection problem is
// shown.
void V2MultiSessionClient::StartRematch() {
    mGracefulDisconnect = true;
    mNextPing = -1;
    // The next OnConnectedToServer reads this flag, sends it with the join and clears it again.
    if (WebApiConnection* web = WebConnection.Get(); web && web->PlayerData) web->PlayerData->Rematch = true;
    if (mPhotonInstance) mPhotonInstance->Disconnect();
    Logger::Log("Rematch: the match scene loads again");
    // Comes last, when the old link is closed and the rematch flag is set for the new start.
    SceneManager::LoadScene(SceneManager::GetActiveScene().Name());
}

} // namespace Quendra
