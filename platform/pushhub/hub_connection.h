#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "platform/core/event.h"

namespace Quendra {

// Adds what a hub request needs (a bearer, say) to its headers before it is sent.
class IHubAuthenticator {
public:
    virtual ~IHubAuthenticator() = default;
    virtual bool IsPreAuthRequired() const = 0;
    virtual void StartAuthentication() = 0;
    virtual void PrepareRequest(std::vector<std::pair<std::string, std::string>>& headers,
                                const std::string& requestType) = 0;
};

enum class HubConnectionState { Initial, Connecting, Connected, Reconnecting, Closed };
const char* HubConnectionStateName(HubConnectionState state);

// A connection to a server-push hub over WebSocket: base address + "connect?hub=<names>". The server
// sends hub calls as JSON texts {"H": hub, "M": method, "A": [arguments]}; other texts are non-hub
// messages. Transfers run on a thread of their own; every event and call is delivered by Poll on the
// caller's thread. An Open right after a failure waits a growing back-off (0.5 s doubling to 8 s; reset
// by a connection that opened), so a caller that reopens at once never spins. Only ws:// (http://) is
// offered: the local service speaks plain WebSocket.
class HubConnection {
public:
    using MethodCall = std::function<void(const std::vector<std::string>& arguments)>;

    HubConnection(std::string baseAddress, std::vector<std::string> hubNames);
    ~HubConnection();
    HubConnection(const HubConnection&) = delete;
    HubConnection& operator=(const HubConnection&) = delete;

    Event<> OnConnected;
    Event<> OnClosed;
    Event<const std::string&> OnError;
    Event<> OnReconnecting;
    Event<> OnReconnected;
    Event<HubConnectionState, HubConnectionState> OnStateChanged;
    Event<const std::string&> OnNonHubMessage;

    // Calls of `method` on `hub` go to `call`; arguments arrive as texts (non-text values as their JSON).
    void On(const std::string& hub, const std::string& method, MethodCall call);
    void Off(const std::string& hub, const std::string& method);
    // Not owned; asked to prepare every request.
    void SetAuthenticator(IHubAuthenticator* authenticator) { mAuthenticator = authenticator; }

    void Open();
    void Close();
    HubConnectionState State() const { return mState; }
    // Delivers what the transfer thread produced since the last call.
    void Poll();

private:
    struct Worker;
    void SetState(HubConnectionState state);

    std::string mBaseAddress;
    std::vector<std::string> mHubNames;
    IHubAuthenticator* mAuthenticator = nullptr;
    std::map<std::pair<std::string, std::string>, MethodCall> mMethods;
    HubConnectionState mState = HubConnectionState::Initial;
    bool mEverConnected = false;
    double mBackoffSeconds = 0.0;
    std::shared_ptr<Worker> mWorker;
};

} // namespace Quendra
