/*
 * Keeps a push-hub connection open for a web client and routes its "MessageUnity" calls.
 * InitSignalRConnection subscribes the handlers, installs the authenticator and opens the hub;
 * Poll then has to run regularly for received calls to reach MessageUnity. Closing and errors both
 * lead back to Open, so only DisposeSignalRConnection ends the cycle.
 */
#include "web/signal_r_connection.h"

#include <array>
#include <string_view>
#include "platform/engine/debug.h"
#include "web/web_api_connection.h"

namespace Quendra {

void SignalRAuthenticator::PrepareRequest(std::vector<std::pair<std::string, std::string>>& headers,
                                          const std::string&) {
    // SetToken takes the same lock, so the header is built from either the old token or the new
    // one, never from a half-replaced string.
    const std::lock_guard lock(mMutex);
    headers.emplace_back("Authorization", "Bearer " + mBearerToken);
}

bool SignalRConnection::IsChatReceiver(const std::string& method) {
    static constexpr std::array<std::string_view, 4> Chat{"OnFriendStateUpdated", "OnChatMessagesReceived",
                                                          "OnFriendRemoved", "OnFriendRequestReceived"};
    // The match is exact and case-sensitive; a name not listed goes to WebConnection->ReceivePush
    // instead.
    for (const auto name : Chat)
        if (name == method) return true;
    return false;
}

// The hub holds a raw pointer to mAuthenticator, which is declared after mConnection and would be
// destroyed before it, so the hub has to go first, here.
SignalRConnection::~SignalRConnection() { DisposeSignalRConnection(); }

void SignalRConnection::InitSignalRConnection(WebApiConnection& webConnection, const std::string& token) {
    WebConnection = &webConnection;
    mConnection = std::make_unique<HubConnection>(webConnection.SignalRHost, std::vector<std::string>{mQuendraHub});
    HubConnection& hub = *mConnection;
    hub.OnConnected.Add(mHubEvents, [] { Debug::Log("Connected to SignalR!"); });
    hub.OnClosed.Add(mHubEvents, [this] {
        Debug::Log("Signalr connection closed!");
        mConnection->Open();
    });
    hub.OnError.Add(mHubEvents, [this](const std::string& error) {
        Debug::Log("Error on connection: " + error);
        mConnection->Open();
    });
    hub.OnReconnecting.Add(mHubEvents, [] { Debug::Log("Reconnecting to signalr!"); });
    hub.OnReconnected.Add(mHubEvents, [] { Debug::Log("Reconnected to signalr!"); });
    hub.OnStateChanged.Add(mHubEvents, [](HubConnectionState from, HubConnectionState to) {
        Debug::Log(std::string("SignalR connection state changed from: ") + HubConnectionStateName(from) +
                   " to: " + HubConnectionStateName(to));
    });
    hub.OnNonHubMessage.Add(mHubEvents,
                            [](const std::string& text) { Debug::Log("Non hub message from server: " + text); });
    hub.On(mQuendraHub, "MessageUnity", [this](const std::vector<std::string>& arguments) { MessageUnity(arguments); });
    mAuthenticator = std::make_unique<SignalRAuthenticator>(token);
    hub.SetAuthenticator(mAuthenticator.get());
    // Opening comes last so that the handlers and the token are in place before the first request.
    hub.Open();
}

void SignalRAuthenticator::SetToken(std::string token) {
    const std::lock_guard lock(mMutex);
    mBearerToken = std::move(token);
}

void SignalRConnection::UseToken(const std::string& token) {
    // Before InitSignalRConnection there is no authenticator and the token is dropped; Init
    // receives its own.
    if (mAuthenticator) mAuthenticator->SetToken(token);
}

void SignalRConnection::DisposeSignalRConnection() {
    if (!mConnection) return;
    HubConnection& hub = *mConnection;
    // Unsubscribing must precede Close, or the OnClosed handler would open the hub again while it
    // is being torn down.
    mHubEvents.Reset();
    hub.Off(mQuendraHub, "MessageUnity");
    hub.Close();
    mConnection.reset();
}

void SignalRConnection::CloseSignalRConnection() {
    if (mConnection) mConnection->Close();
}

void SignalRConnection::Poll() {
    if (mConnection) mConnection->Poll();
}

void SignalRConnection::MessageUnity(const std::vector<std::string>& arguments) {
    // Fewer than three arguments is no push of ours.
    if (arguments.size() < 3 || !WebConnection) return;
    const std::string& objectName = arguments[0];
    const std::string& method = arguments[1];
    if (objectName.empty() || method.empty() || objectName != "WebConnection") return;
    // For example, ("WebConnection", "OnFriendRemoved", text) raises ChatPushReceived with the
    // method name and text, while the same call with an unlisted method goes to ReceivePush.
    if (IsChatReceiver(method)) WebConnection->ChatPushReceived.Invoke(method, arguments[2]);
    else WebConnection->ReceivePush(method, arguments[2]);
}

} // namespace Quendra
