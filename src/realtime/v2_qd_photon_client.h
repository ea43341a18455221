#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "platform/realtime/realtime_listener.h"
#include "platform/realtime/realtime_peer.h"
#include "realtime/v2_rpc_codes.h"

namespace Quendra {

class V2MultiSessionClient;

// The connection of one live match to the game server: owns the peer, keeps the connection state,
// authenticates with the hashed token, sends the client operations and hands each response to the
// session client. Main thread, inside Service; the pause thread only calls SendAcksOnly.
class V2QdPhotonClient : public RealtimeListener {
public:
    enum class ClientConnectionState : std::uint8_t {
        Uninitialized = 0,
        Authenticated = 1,
        ConnectingToGameserver = 2,
        ConnectedToGameserver = 3,
        Disconnecting = 4,
        Disconnected = 5,
        Authenticating = 6,
    };
    enum class DisconnectCause : std::uint8_t {
        None = 0,
        DisconnectByServerUserLimit = 1,
        ExceptionOnConnect = 2,
        DisconnectByServer = 3,
        TimeoutDisconnect = 4,
        Exception = 5,
        InvalidAuthentication = 6,
        MaxCcuReached = 7,
        OperationNotAllowedInCurrentState = 8,
        CustomAuthenticationFailed = 9,
    };
    using Rpc = std::function<void(const RealtimeParameters&)>;

    // `hashedToken` is already the token hash; the peer runs over `protocol`.
    V2QdPhotonClient(std::string hashedToken, V2MultiSessionClient* session, RealtimeProtocol protocol);
    ~V2QdPhotonClient() override;

    // Services the peer, at most once per 50 ms (strictly more apart).
    void Service();
    // Services at once, without the pacing (the resume after a pause).
    void ServiceNow();
    // Connects to address + ":" + port; false when the peer refused the request.
    bool ConnectToGameServer(const std::string& address, int tcpPort, int webSocketPort);
    void Disconnect();
    void SendAcksOnly();
    // Every later link runs over TLS, verified against the authorities of `caFile` (empty: the system's).
    void RequireTls(std::string caFile);
    bool IsConnectedAndReady() const;
    ClientConnectionState State() const { return mState; }
    void SetState(ClientConnectionState state) { mState = state; }
    DisconnectCause DisconnectedCause() const { return mDisconnectedCause; }
    // The connect address for a protocol: "host:tcp" for TCP, "ws[s]://host:ws" otherwise.
    static std::string ConnectAddress(RealtimeProtocol protocol, const std::string& address, int tcpPort,
                                      int webSocketPort);
    static std::string_view StateName(ClientConnectionState state);

    // One operation with its parameters, reliable. The ping goes out only when ready.
    void Send(V2ServerRpcCode code, RealtimeParameters parameters = {});
    void SendAuth(const std::string& token) { Send(V2ServerRpcCode::Auth, {{0, token}}); }
    void SendPingServer();

    // For tests: the milliseconds clock the pacing reads.
    std::function<std::int64_t()> TickCount;
    int ServiceCount() const { return mServiceCount; }

    // RealtimeListener
    void DebugReturn(int level, const std::string& message) override;
    void OnOperationResponse(std::uint8_t code, const RealtimeParameters& parameters) override;
    void OnStatusChanged(RealtimeStatus status) override;
    void OnEvent(std::uint8_t code) override;

private:
    void InitRpcs();
    void Notify();

    int mMsDeltaForServiceCalls = 50;
    std::int64_t mMsTimestampOfLastServiceCall = 0;
    bool mServiced = false;
    int mServiceCount = 0;
    std::string mAuthToken;
    std::unique_ptr<RealtimePeer> mPeer;
    DisconnectCause mDisconnectedCause = DisconnectCause::None;
    std::array<Rpc, kClientRpcCodeCount> mRpcs;
    V2MultiSessionClient* mSession;
    RealtimeProtocol mProtocol;
    ClientConnectionState mState = ClientConnectionState::Uninitialized;
};

} // namespace Quendra
