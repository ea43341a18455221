/*
 * Carries the match session's traffic to and from the game server over a realtime peer. Outgoing
 * calls go through Send as a numeric code with parameters; incoming responses are looked up by
 * code in a table of handlers, which unpack the parameters and call the session. Service drives
 * the peer at a limited rate, while status changes move the connection state and report losses to
 * the session. A connection is built in a fixed order: connect, establish encryption, then
 * authenticate. The session is held as a plain pointer, and the handlers read it at the moment a
 * response arrives.
 */
#include "realtime/v2_qd_photon_client.h"

#include <chrono>
#include "frame/log/logger.h"
#include "realtime/v2_multi_session_client.h"
#include "realtime/v2_realtime_records.h"

namespace Quendra {

namespace {
using R = V2RealtimeRecords;
using QuendraNetwork::CueSyncData;
using QuendraNetwork::EightBallSyncData;
using QuendraNetwork::HitBallData;
using QuendraNetwork::StartSettingsData;
using QuendraNetwork::SyncTurnData;
using QuendraNetwork::V2GameOverData;

// Reads the monotonic clock, so a change of the system's wall time can neither stall nor hurry the
// service interval. The value has meaning only as a difference between two readings.
std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A value parameter that is missing or of another type is an error of its response, which then does nothing.
template <class V>
bool Need(const std::optional<V>& value, std::uint8_t code, const char* what) {
    // The result is meant for a condition guarding the dereference: callers read the value only
    // after this returned true. The code and the description serve the log line alone.
    if (value) return true;
    Logger::LogError("Response " + std::to_string(code) + " without its " + what + "; ignored");
    return false;
}
} // namespace

// The handler table is filled before the peer exists, so no response can reach an empty table. The
// peer receives this object by reference as its listener, which ties it to this object's address.
V2QdPhotonClient::V2QdPhotonClient(std::string hashedToken, V2MultiSessionClient* session, RealtimeProtocol protocol)
    : TickCount(SteadyMilliseconds), mAuthToken(std::move(hashedToken)), mSession(session), mProtocol(protocol) {
    V2RealtimeRecords::InitSerializers();
    InitRpcs();
    mPeer = std::make_unique<RealtimePeer>(*this, protocol);
}

V2QdPhotonClient::~V2QdPhotonClient() = default;

std::string_view V2QdPhotonClient::StateName(ClientConnectionState state) {
    switch (state) {
    case ClientConnectionState::Uninitialized: return "Uninitialized";
    case ClientConnectionState::Authenticated: return "Authenticated";
    case ClientConnectionState::ConnectingToGameserver: return "ConnectingToGameserver";
    case ClientConnectionState::ConnectedToGameserver: return "ConnectedToGameserver";
    case ClientConnectionState::Disconnecting: return "Disconnecting";
    case ClientConnectionState::Disconnected: return "Disconnected";
    case ClientConnectionState::Authenticating: return "Authenticating";
    }
    // Reached only by a value outside the listed states, such as one cast from an integer, so the
    // log still gets a name.
    return "Unknown";
}

// Limits how often the peer is serviced, however often this is called. The elapsed time must
// exceed the interval, not just equal it: with an interval of 50 and a last call at 1000, a call
// at 1050 returns and one at 1051 goes through. The mServiced flag lets the very first call pass
// whatever the clock reads.
void V2QdPhotonClient::Service() {
    if (!mPeer) return;
    const std::int64_t now = TickCount();
    if (mServiced && now - mMsTimestampOfLastServiceCall <= mMsDeltaForServiceCalls) return;
    mServiced = true;
    mMsTimestampOfLastServiceCall = now;
    ServiceNow();
}

// Services the peer without the rate limit. A direct call leaves the timestamp as it was, so it
// does not postpone the next Service; the count rises only when there is a peer to service.
void V2QdPhotonClient::ServiceNow() {
    if (!mPeer) return;
    ++mServiceCount;
    mPeer->Service();
}

// Chooses both the scheme and the port from the protocol. With a tcpPort of 4000 and a
// webSocketPort of 5000, both WebSocket kinds get their scheme in front and port 5000 behind,
// while Tcp gets the bare host with port 4000.
std::string V2QdPhotonClient::ConnectAddress(RealtimeProtocol protocol, const std::string& address, int tcpPort,
                                             int webSocketPort) {
    switch (protocol) {
    case RealtimeProtocol::WebSocketSecure: return "wss://" + address + ":" + std::to_string(webSocketPort);
    case RealtimeProtocol::WebSocket: return "ws://" + address + ":" + std::to_string(webSocketPort);
    // Leaves the switch for the return below, which also serves as the result for a value outside
    // the enum.
    case RealtimeProtocol::Tcp: break;
    }
    return address + ":" + std::to_string(tcpPort);
}

bool V2QdPhotonClient::ConnectToGameServer(const std::string& address, int tcpPort, int webSocketPort) {
    // A refused connect returns before the state is touched, so the client keeps the state it had
    // before the attempt.
    if (!mPeer->Connect(ConnectAddress(mProtocol, address, tcpPort, webSocketPort), "QuendraGameServer1")) return false;
    mState = ClientConnectionState::ConnectingToGameserver;
    return true;
}

// Does nothing when already disconnected. Otherwise the state becomes Disconnecting before the
// peer is told, so that a Disconnect status arriving from then on is recognised as requested and
// not logged as a drop.
void V2QdPhotonClient::Disconnect() {
    if (mState == ClientConnectionState::Disconnected) return;
    mState = ClientConnectionState::Disconnecting;
    mPeer->Disconnect();
    const auto peerState = mPeer->PeerState();
    // A peer that is already down, or was still connecting, is taken as finished at once. In its
    // other states the client stays in Disconnecting until a status reports the end.
    if (peerState == RealtimePeer::State::Disconnected || peerState == RealtimePeer::State::Connecting)
        mState = ClientConnectionState::Disconnected;
}

void V2QdPhotonClient::RequireTls(std::string caFile) { mPeer->RequireTls(std::move(caFile)); }

// Bypasses both the rate limit and the service count, so acknowledgements sent this way do not
// delay the next regular Service.
void V2QdPhotonClient::SendAcksOnly() {
    if (mPeer) mPeer->SendAcksOnly();
}

// Ready means that a peer exists and the state is one of these two; while connecting,
// authenticating or disconnecting the answer is false.
bool V2QdPhotonClient::IsConnectedAndReady() const {
    return mPeer &&
           (mState == ClientConnectionState::Authenticated || mState == ClientConnectionState::ConnectedToGameserver);
}

// Does not look at the connection state itself, so the check for readiness belongs to the caller,
// as in SendPingServer.
void V2QdPhotonClient::Send(V2ServerRpcCode code, RealtimeParameters parameters) {
    mPeer->OpCustom(static_cast<std::uint8_t>(code), parameters, true);
}

// A ping asked for while the connection is not ready is dropped, not queued for later.
void V2QdPhotonClient::SendPingServer() {
    if (IsConnectedAndReady()) Send(V2ServerRpcCode::PingServer);
}

void V2QdPhotonClient::DebugReturn(int, const std::string& message) { Logger::Log("DebugReturn: " + message); }

void V2QdPhotonClient::OnEvent(std::uint8_t code) { Logger::Log("OnEvent: " + std::to_string(code)); }

void V2QdPhotonClient::OnOperationResponse(std::uint8_t code, const RealtimeParameters& parameters) {
    // The size check must come first, as the code is used as an index. The second test catches
    // codes inside the table that have no handler, since calling an empty function would throw.
    if (code >= mRpcs.size() || !mRpcs[code]) {
        Logger::Log("OperationResponseCode not found: " + std::to_string(code));
        return;
    }
    mRpcs[code](parameters);
}

// Passes on the cause recorded last. A plain Disconnect status records none of its own, so after a
// TimeoutDisconnect it would report that timeout again.
void V2QdPhotonClient::Notify() {
    if (mSession) mSession->OnDisconnectedFromGameServer(static_cast<int>(mDisconnectedCause));
}

void V2QdPhotonClient::OnStatusChanged(RealtimeStatus status) {
    Logger::Log("OnStatusChanged: " + std::string(RealtimeStatusName(status)));
    // State and cause are set before the session is told, so its handler already finds the
    // connection not ready and receives the new cause.
    auto lost = [this](DisconnectCause cause) {
        mState = ClientConnectionState::Disconnected;
        mDisconnectedCause = cause;
        Notify();
    };
    switch (status) {
    case RealtimeStatus::SecurityExceptionOnConnect:
    case RealtimeStatus::ExceptionOnConnect: lost(DisconnectCause::ExceptionOnConnect); break;
    case RealtimeStatus::Connect:
        // Authentication is not sent here: it waits for the EncryptionEstablished status, so the
        // token is not sent before encryption is up.
        mPeer->EstablishEncryption();
        // The new link goes to the same handler as a pong from the server, so the session takes it
        // as a sign of life.
        if (mSession) mSession->PongClient();
        break;
    case RealtimeStatus::Disconnect:
        // Any drop ends readiness: a link reported down must not keep taking shots as sent.
        if (mState != ClientConnectionState::Disconnected && mState != ClientConnectionState::Uninitialized &&
            mState != ClientConnectionState::Disconnecting)
            Logger::Log("Disconnect state: " + std::string(StateName(mState)));
        mState = ClientConnectionState::Disconnected;
        Notify();
        break;
    case RealtimeStatus::Exception:
    case RealtimeStatus::ExceptionOnReceive: lost(DisconnectCause::Exception); break;
    case RealtimeStatus::TimeoutDisconnect: lost(DisconnectCause::TimeoutDisconnect); break;
    case RealtimeStatus::DisconnectByServer: lost(DisconnectCause::DisconnectByServer); break;
    case RealtimeStatus::DisconnectByServerUserLimit: lost(DisconnectCause::DisconnectByServerUserLimit); break;
    case RealtimeStatus::EncryptionEstablished: SendAuth(mAuthToken); break;
    // Other statuses leave only the log line above and change no state.
    default: break;
    }
}

// Fills the table that OnOperationResponse reads. Each handler unpacks its parameters by position
// and calls one session method; when a required parameter is missing, the session is not called.
void V2QdPhotonClient::InitRpcs() {
    using C = V2ClientRpcCode;
    // The enum's value is the index into the table, so registering a code twice would keep the
    // later handler.
    auto on = [this](C code, Rpc rpc) { mRpcs[static_cast<std::size_t>(code)] = std::move(rpc); };
    // A reference to the member itself, not a copy of the pointer. The handlers capture it and
    // outlive this function, so they see the current mSession at each call and depend on this
    // object staying in place.
    V2MultiSessionClient*& s = mSession;
    on(C::Auth, [&s](const RealtimeParameters& p) {
        const auto code = R::Value<std::int32_t>(p, 0);
        if (Need(code, 0, "authentication code")) s->AuthResponse(static_cast<V2AuthCode>(*code));
    });
    on(C::RequestSyncTurnData, [&s](const RealtimeParameters&) { s->RequestSyncTurnData(); });
    on(C::CantReconnect, [&s](const RealtimeParameters&) { s->CantReconnect(); });
    on(C::OpponentReconnected, [&s](const RealtimeParameters& p) {
        const auto chances = R::Value<std::int32_t>(p, 1);
        // Only the count is required. A missing player id is passed on as an empty string.
        if (Need(chances, 3, "reconnection count"))
            s->OpponentReconnected(R::Value<std::string>(p, 0).value_or(""), *chances);
    });
    on(C::OpponentConnectionProblem, [&s](const RealtimeParameters&) { s->OpponentConnectionProblem(); });
    on(C::PongClient, [&s](const RealtimeParameters&) { s->PongClient(); });
    on(C::StartGameSession, [&s](const RealtimeParameters& p) {
        if (auto settings = R::Record<StartSettingsData>(p, 0)) s->StartGameSession(*settings);
        else Logger::LogError("StartGameSession without its settings; ignored");
    });
    on(C::GetHitBallClient, [&s](const RealtimeParameters& p) {
        if (auto shot = R::Record<HitBallData>(p, 0)) s->ExecuteHitBall(*shot);
        else Logger::LogError("GetHitBallClient without a shot; ignored");
    });
    on(C::GetRepositionHitBallClient, [&s](const RealtimeParameters& p) {
        const auto shot = R::Record<HitBallData>(p, 0);
        const auto at = R::Value<Vector3>(p, 1);
        // The shot is tested first, so a missing position is logged only when the shot itself was
        // read.
        if (shot && Need(at, 8, "position")) s->GetRepositionHitBallClient(*shot, *at);
    });
    on(C::GetApproveSync, [&s](const RealtimeParameters&) { s->GetApproveSync(); });
    on(C::GetOutOfSync, [&s](const RealtimeParameters&) { s->GetOutOfSync(); });
    on(C::GetStartRepositionClient, [&s](const RealtimeParameters&) { s->GetStartRepositionClient(); });
    on(C::GetEndRepositionClient, [&s](const RealtimeParameters& p) {
        const auto at = R::Value<Vector3>(p, 0);
        if (Need(at, 12, "position")) s->GetEndRepositionClient(*at);
    });
    on(C::GetGameOver, [&s](const RealtimeParameters& p) {
        if (auto record = R::Record<V2GameOverData>(p, 0)) s->GetGameOver(*record);
        else Logger::LogError("GetGameOver without its record; ignored");
    });
    on(C::GetCueSyncClient, [&s](const RealtimeParameters& p) {
        // A pose that cannot be read is skipped without a log line here, unlike a missing shot or
        // snapshot.
        if (auto pose = R::Record<CueSyncData>(p, 0)) s->GetCueSyncClient(*pose);
    });
    on(C::GetRepositionSyncClient, [&s](const RealtimeParameters& p) {
        const auto at = R::Value<Vector3>(p, 0);
        if (Need(at, 15, "position")) s->GetRepositionSyncClient(*at);
    });
    on(C::GetTurnTimerRunout, [&s](const RealtimeParameters& p) {
        const auto turn = R::Value<std::int32_t>(p, 0);
        if (Need(turn, 16, "turn number")) s->GetTurnTimerRunout(*turn);
    });
    on(C::GetTurnSkipped, [&s](const RealtimeParameters& p) {
        const auto turn = R::Value<std::int32_t>(p, 0);
        if (Need(turn, 17, "turn number")) s->GetTurnSkipped(*turn);
    });
    on(C::GetSyncTurn, [&s](const RealtimeParameters& p) {
        if (auto data = R::Record<SyncTurnData>(p, 0)) s->GetSyncTurn(*data);
        else Logger::LogError("GetSyncTurn without a snapshot; ignored");
    });
    on(C::GetWaitingOpponentTimeout, [&s](const RealtimeParameters&) { s->GetWaitingOpponentTimeout(); });
    on(C::GetOpponentQuit, [&s](const RealtimeParameters&) { s->GetOpponentQuit(); });
    // The text is optional here: without it the session is still called, with an empty string.
    on(C::GetNewMatchId,
       [&s](const RealtimeParameters& p) { s->GetNewMatchId(R::Value<std::string>(p, 0).value_or("")); });
    on(C::GetEnableConcede, [&s](const RealtimeParameters&) { s->GetEnableConcede(); });
    on(C::RequestResetSyncDataClient, [&s](const RealtimeParameters& p) {
        const auto full = R::Value<bool>(p, 0);
        if (Need(full, 27, "full-sync flag")) s->RequestResetSyncDataClient(*full);
    });
    // The resets of every game: the record and its full-sync flag.
    auto onReset = [&on, &s]<class Record>(C code, void (V2MultiSessionClient::*reset)(const Record&, bool)) {
        // The code and the method pointer are captured by value because they are parameters of
        // onReset and are gone when the response arrives. The record type is deduced from the
        // method pointer, so each registration below needs only the code and the method.
        on(code, [&s, code, reset](const RealtimeParameters& p) {
            const auto record = R::Record<Record>(p, 0);
            const auto full = R::Value<bool>(p, 1);
            if (Need(record, static_cast<std::uint8_t>(code), "record") &&
                Need(full, static_cast<std::uint8_t>(code), "full-sync flag"))
                (s->*reset)(*record, *full);
        });
    };
    onReset(C::ResetEightBallSyncData, &V2MultiSessionClient::ResetEightBallSyncData);
    onReset(C::ResetNineBallSyncData, &V2MultiSessionClient::ResetNineBallSyncData);
    onReset(C::ResetCaromSyncData, &V2MultiSessionClient::ResetCaromSyncData);
    onReset(C::ResetSnookerSyncData, &V2MultiSessionClient::ResetSnookerSyncData);
    on(C::GetTurnSkipConfirm, [&s](const RealtimeParameters&) { s->GetTurnSkipConfirm(); });
    on(C::GetRematchRequest, [&s](const RealtimeParameters&) { s->GetRematchRequest(); });
    on(C::GetChatMessage, [&s](const RealtimeParameters& p) {
        const auto text = R::Value<std::string>(p, 0);
        const auto quick = R::Value<bool>(p, 1);
        // Both parts are needed; the flag has no default, so a line without it is dropped.
        if (!Need(text, 23, "text") || !Need(quick, 23, "quick-chat flag")) return;
        if (!R::IsChatLine(*text)) {
            // Logs the length only, which keeps the rejected text out of the log.
            Logger::LogError("GetChatMessage with a text of " + std::to_string(text->size()) + " bytes; dropped");
            return;
        }
        s->GetChatMessage(*text, *quick);
    });
    on(C::GetSessionItems, [&s](const RealtimeParameters& p) {
        const auto one = R::Record<QuendraNetwork::SessionItemData>(p, 0);
        const auto two = R::Record<QuendraNetwork::SessionItemData>(p, 1);
        const auto charges = R::Value<bool>(p, 2);
        // The flag is checked only when both records were read. If the flag alone is missing, two
        // lines are logged: the one from Need and the one below.
        if (!one || !two || !Need(charges, 25, "charge-update flag")) {
            Logger::LogError("GetSessionItems without both players' items; dropped");
            return;
        }
        // Exactly kMaxSessionItems items and balances of zero still pass; one item more, or a
        // balance of -1, does not.
        const auto bad = [](const QuendraNetwork::SessionItemData& items) {
            return items.PlayerItems.size() > R::kMaxSessionItems || items.Chips < 0 || items.Gold < 0;
        };
        // One player's bad record drops the whole response, so the session never receives the
        // items of just one side.
        if (bad(*one) || bad(*two)) {
            Logger::LogError("GetSessionItems with item counts or balances out of range; dropped");
            return;
        }
        s->GetSessionItems(*one, *two, *charges);
    });
    on(C::GetMatchScoreOffer, [&s](const RealtimeParameters& p) {
        const auto score = R::Value<std::int32_t>(p, 0);
        if (!Need(score, 32, "score")) return;
        // Being present is not enough: the score must also pass the range test before the session
        // sees the offer.
        if (!R::IsOfferedScore(*score)) {
            Logger::LogError("GetMatchScoreOffer of " + std::to_string(*score) + "; dropped");
            return;
        }
        s->GetMatchScoreOffer(*score);
    });
    on(C::GetMatchScoreOfferResponse, [&s](const RealtimeParameters& p) {
        const auto accepted = R::Value<bool>(p, 0);
        if (Need(accepted, 33, "accepted flag")) s->GetMatchScoreOfferResponse(*accepted);
    });
    on(C::StartRematch, [&s](const RealtimeParameters&) { s->StartRematch(); });
    on(C::GetOutOfChargeItems, [&s](const RealtimeParameters& p) {
        const auto items = R::Record<QuendraNetwork::ItemIdData>(p, 0);
        if (Need(items, 34, "item ids")) s->GetOutOfChargeItems(*items);
    });
    on(C::GetAutoRechargedItems, [&s](const RealtimeParameters& p) {
        const auto items = R::RecordArray<QuendraService::RechargedItemInformation>(p, 0);
        // The list is taken as a whole: if it cannot be read, the session is not called at all.
        if (Need(items, 35, "recharged items")) s->GetAutoRechargedItems(*items);
    });
}

} // namespace Quendra
