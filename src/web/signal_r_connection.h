#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "platform/pushhub/hub_connection.h"

namespace Quendra {

class WebApiConnection;

// Adds "Authorization: Bearer <token>" to every hub request. The token may be replaced from the main thread
// while the hub prepares a request on its own.
class SignalRAuthenticator : public IHubAuthenticator {
public:
    explicit SignalRAuthenticator(std::string token) : mBearerToken(std::move(token)) {}
    bool IsPreAuthRequired() const override { return false; }
    void StartAuthentication() override {}
    void PrepareRequest(std::vector<std::pair<std::string, std::string>>& headers,
                        const std::string& requestType) override;
    void SetToken(std::string token);

private:
    std::mutex mMutex;
    std::string mBearerToken;
};

// The push-hub connection of one logged-in web client: reopened whenever it closes or fails, and each
// "MessageUnity" call delivered to the receiver it names, when that is a known one.
class SignalRConnection {
public:
    SignalRConnection() = default;
    ~SignalRConnection();

    void InitSignalRConnection(WebApiConnection& webConnection, const std::string& token);
    // Ends the hub for good: handlers off, then closed.
    void DisposeSignalRConnection();
    // Closes without unsubscribing (the close handler opens it again).
    void CloseSignalRConnection();
    // The token of a renewed login: the hub's next opening presents it.
    void UseToken(const std::string& token);
    // Delivers one hub call: arguments (object name, handler name, argument).
    void MessageUnity(const std::vector<std::string>& arguments);
    // Runs what the hub received; called every frame by the web client.
    void Poll();
    HubConnectionState State() const { return mConnection ? mConnection->State() : HubConnectionState::Initial; }

    static constexpr const char* HubName = "quendraHub";
    // The receivers of the chat controller; the others belong to the web client.
    static bool IsChatReceiver(const std::string& method);

    WebApiConnection* WebConnection = nullptr;

private:
    std::string mQuendraHub = HubName;
    std::unique_ptr<HubConnection> mConnection;
    std::unique_ptr<SignalRAuthenticator> mAuthenticator;
    // The hub's events, ended with the hub.
    EventScope mHubEvents;
};

} // namespace Quendra
