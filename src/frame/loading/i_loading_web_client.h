#pragma once
#include <optional>
#include <string>
#include "frame/loading/i_permission_manager.h"
#include "platform/core/event.h"
#include "platform/json/date_time.h"
#include "records/web/login_provider.h"
#include "records/web/login_provider_error.h"
#include "records/web/response_code.h"

namespace Quendra {

// The web client as the start-up screen uses it: the login, its events, the replay queue and the
// content host. The web client lives in a subsystem built on this one and implements it. Main thread.
class ILoadingWebClient {
public:
    virtual ~ILoadingWebClient() = default;

    // Developer options: the log's level (0 Always .. 5 Debug_5), and a new test user (nothing on this build).
    virtual void SetLogLevel(int level) = 0;
    virtual void ConnectNewUser(int userType) = 0;

    // The player chose to play offline; survives a return to the loading screen.
    static inline bool IsOfflineModeEnabled = false;
    // The loading screen was reached by a return from the lobby.
    static inline bool LoadingScreenFromLobby = false;

    Event<> LoginSuccess;
    Event<> LoginRequestSent;
    Event<> LoginTimeout;
    Event<QuendraService::ResponseCode, std::optional<LoginProviderError>, std::optional<DateTime>> LoginFailed;

    virtual void InitLoginProvider(QuendraService::LoginProvider provider) = 0;
    virtual void SendLoginRequest(QuendraService::LoginProvider provider, bool linkAccount) = 0;
    virtual void BeginLoginTimer() = 0;
    virtual QuendraService::LoginProvider LoginProviderInUse() const = 0;
    virtual void SaveLoginProviderToPrefs(QuendraService::LoginProvider provider) = 0;
    virtual void SaveUserData() = 0;
    // A session with its login data exists.
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsGameDataReceived() const = 0;
    // The device can reach the game server's host at all (checked once, at the login choice).
    virtual bool IsNetworkReachable() = 0;
    // The connectivity probe counts the network as lost.
    virtual bool IsNetworkLost() const = 0;
    virtual void LoadOfflineChallengeRequests() = 0;
    virtual void BeginUnresolvedHttpRequestQueue() = 0;
    virtual bool AreHttpRequestsResolved() const = 0;
    // The games-service provider's retries; false when there is no such provider yet.
    virtual bool RetryGamesServiceSignIn(const char* how) = 0;
    virtual void RealApplicationQuit() = 0;
    // Opens the game's page in the store.
    virtual void OpenStorePage() = 0;
    virtual std::string ContentHostAddress() const = 0;
    // The bundle version of the session (0 before the login).
    virtual int AssetBundleVersion() const = 0;
    virtual void SetDownloadedChallengeData(std::string text) = 0;
    virtual void SetLoadingTime(float seconds) = 0;
    // The runtime permissions; none when whoever made the client gave it no permission manager.
    virtual IPermissionManager* GetPermissionManager() = 0;
};

} // namespace Quendra
