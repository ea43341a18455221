/*
 * Implements the guest, Google, simulated and Steam logins: how a sign-in is obtained, what goes
 * into the request and how a retry starts. The Google path is a small state machine, in which
 * StartPoll hands AuthUpdate to the Authenticator, AuthUpdate starts a sign-in after enough polls,
 * and OnAuthenticate either sends the login or returns to polling until GiveUp ends it. Its
 * counters outlast a single poll run, so where they are reset decides how long the sign-in goes
 * on. The simulated login borrows the Google connection's reply handling, while Steam handles its
 * reply itself.
 */
#include <stdexcept>
#include "frame/settings/settings_manager.h"
#include "frame/core/authenticator.h"
#include "frame/log/logger.h"
#include "platform/engine/debug.h"
#include "platform/json/json.h"
#include "platform/services/games_service.h"
#include "platform/storage/settings_store.h"
#include "web/google_connection.h"
#include "web/guest_connection.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/login_device_info.h"
#include "records/web/login_response.h"
#include "records/web/user_data.h"
#include "records/web/fb_login_data.h"
#include "web/simulated_connection.h"
#include "web/web_api_connection.h"
#include "frame/tools/helper_manager.h"

namespace Quendra {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;

namespace {

QuendraService::LoginDeviceInfo DeviceInfo() {
    QuendraService::LoginDeviceInfo device;
    device.OperatingSystem = "Linux";
    device.DeviceUniqueIdentifier = Tools::HelperManager::GetDeviceId();
    device.DeviceModel = "Desktop";
    device.ClientVersion = WebApiConnection::Version();
    return device;
}

} // namespace

// Fills the parts the providers have in common; the caller then adds its own login data record,
// such as GuestLoginData or GoogleLoginData.
QuendraService::LoginRequest LoginConnectionBase::RequestOf(LoginProvider provider, const char* source) {
    QuendraService::LoginRequest request(provider, DeviceInfo());
    request.Platform = Tools::HelperManager::GetPlatform();
    request.Source = source;
    return request;
}

QuendraService::MergeAccountRequest LoginConnectionBase::MergeOf(bool approved) {
    QuendraService::MergeAccountRequest request;
    request.DeviceId = Tools::HelperManager::GetDeviceId();
    request.MergeApproved = approved;
    return request;
}

// Guest.

QuendraService::LoginRequest GuestConnection::GetLoginRequest() {
    auto request = RequestOf(LoginProvider::Guest, "GuestAndroid");
    QuendraService::GuestLoginData guest;
    guest.DeviceId = Tools::HelperManager::GetDeviceId();
    request.GuestLoginData = guest;
    return request;
}

QuendraService::MergeAccountRequest GuestConnection::GetMergeRequest(bool) {
    throw std::logic_error("GuestConnection.GetMergeRequest is not implemented");
}

void GuestConnection::RetryConnection() { WebConnection->InitLoginProvider(LoginProvider::Guest); }

// Games service.

int GoogleConnection::DerivedMaxTryCount() {
    // A stored login key shortens the budget. AuthUpdate gives up when the count exceeds this
    // value, so 2 ends at the third poll and 3 at the fourth.
    return SettingsStore::Shared().HasKey(WebApiConnection::VersionedLoginKey()) ? 2 : 3;
}

std::string GoogleConnection::UserId() const { return GamesService::Shared().UserId(); }
bool GoogleConnection::IsAuthenticated() const { return GamesService::Shared().IsAuthenticated(); }

// Serves two purposes: with isUserIdWanted and a callback the result is just the user id, handed
// to onLogin (empty on failure); otherwise a successful sign-in goes on to a login request.
void GoogleConnection::InitGoogleConnection(bool isUserIdWanted, std::function<void(const std::string&)> onLogin) {
    mIsUserIdWanted = isUserIdWanted;
    mOnLoginAction = std::move(onLogin);
    // An existing sign-in is dropped first, since the first AuthUpdate would otherwise accept it
    // at once.
    if (GamesService::Shared().IsAuthenticated()) {
        Debug::Log("InitGoogleConnection.SignOut");
        GamesService::Shared().SignOut();
    }
    // The flag keeps repeated calls from subscribing the handler a second time.
    if (!mIsInited) {
        mIsInited = true;
        WebConnection->UserCurrencyUpdated.Add(mScope, [this] { WebConnection_UserCurrencyUpdated(); });
    }
    BeginAuthentication();
}

void GoogleConnection::BeginAuthentication() {
    mTryCount = 0;
    mCurrentMaxTryCount = 0;
    // Zero means not derived yet; a value that is already set is kept, and GiveUp renews it after
    // a failed login.
    if (MaxTryCount == 0) MaxTryCount = DerivedMaxTryCount();
    StartPoll();
}

// Leaves the counters alone on purpose: OnAuthenticate comes back here after a failed sign-in, and
// a reset would renew the budget each time, so the polling might never end.
void GoogleConnection::StartPoll() {
    // Without the games service on the device no poll can find a sign-in: the spent budget's outcome
    // comes on the next frame instead of after the polls (2.5 s and more of a first start).
    if (!GamesService::Shared().IsAvailable()) {
        WebConnection->Invoke("GoogleSignInUnavailable", 0.0f, [this] { GiveUp(); });
        return;
    }
    Authenticator* poller = WebConnection->Authenticator.Get();
    if (!poller) {
        Logger::LogError("GoogleConnection: no Authenticator on the web connection");
        return;
    }
    poller->InitAuthenticator([this] { return AuthUpdate(); });
}

// One poll; true ends the polling, false asks for another. mCurrentMaxTryCount counts polls
// against the whole budget, while mTryCount counts those since the last sign-in was started.
bool GoogleConnection::AuthUpdate() {
    ++mTryCount;
    ++mCurrentMaxTryCount;
    // Tested before the budget, so a sign-in that is found on the very last poll still counts.
    if (GamesService::Shared().IsAuthenticated()) {
        OnAuthenticate(true);
        return true;
    }
    if (mCurrentMaxTryCount > MaxTryCount) {
        GiveUp();
        return true;
    }
    // With MaxCurrentTryCount 1 and MaxTryCount 3, poll 1 waits and poll 2 starts a sign-in. If
    // that fails, poll 3 waits again, and poll 4 finds 4 > 3 and gives up.
    if (mTryCount <= MaxCurrentTryCount) return false;
    mTryCount = 0;
    MaxCurrentTryCount = 1;
    // The simulated service completes at once; the poll that started it has ended by then.
    WebConnection->Invoke("GoogleSignInAttempt", 0.0f,
                          [this] { GamesService::Shared().Authenticate([this](bool ok) { OnAuthenticate(ok); }); });
    return true;
}

void GoogleConnection::GiveUp() {
    Debug::Log("GoogleConnection.AuthUpdate 1");
    if (mIsUserIdWanted && mOnLoginAction) {
        mOnLoginAction("");
        return;
    }
    // RetryConnection goes straight to StartPoll, so the counters must be cleared here for a retry
    // to have a full budget.
    mTryCount = 0;
    mCurrentMaxTryCount = 0;
    WebConnection->OnLoginFailed(ResponseCode::Fail, LoginProviderError::GoogleAuthenticationFailed, std::nullopt);
    // Derived anew because a login key may have been stored since the last time, which changes the
    // budget.
    MaxTryCount = DerivedMaxTryCount();
}

// A failed sign-in isn't reported from here; it returns to polling, and GiveUp reports the failure
// once the budget is spent.
void GoogleConnection::OnAuthenticate(bool success) {
    if (!success) {
        StartPoll();
        return;
    }
    if (mIsUserIdWanted && mOnLoginAction) {
        mOnLoginAction(UserId());
        return;
    }
    // Must precede the send, because GetLoginRequest and ReadyForConnection both read AccessToken.
    AccessToken = GamesService::Shared().GetServerAuthCode();
    WebConnection->SendLoginRequest(LoginProvider::Google, mIsLinkAccount);
}

// When signed in, it signs out and takes the failure branch, so polling leads to the new sign-in
// under the remaining budget. When signed out, it starts the sign-in directly.
void GoogleConnection::RestartAuthentication() {
    if (GamesService::Shared().IsAuthenticated()) {
        Debug::Log("GoogleConnection.RestartAuthentication.SignOut");
        GamesService::Shared().SignOut();
        OnAuthenticate(false);
        return;
    }
    GamesService::Shared().Authenticate([this](bool ok) { OnAuthenticate(ok); });
}

QuendraService::LoginRequest GoogleConnection::GetLoginRequest() {
    auto request = RequestOf(LoginProvider::Google, "Google");
    QuendraService::GoogleLoginData google;
    google.AccessToken = AccessToken;
    google.Email = Email;
    google.GoogleId = UserId();
    request.GoogleLoginData = google;
    request.LinkAccount = mIsLinkAccount;
    return request;
}

QuendraService::MergeAccountRequest GoogleConnection::GetMergeRequest(bool mergeApproved) {
    return MergeOf(mergeApproved);
}

// Being signed in isn't enough: until OnAuthenticate has stored a server auth code, the connection
// isn't ready.
bool GoogleConnection::ReadyForConnection() { return IsAuthenticated() && !UserId().empty() && !AccessToken.empty(); }

void GoogleConnection::RetryConnection() { StartPoll(); }

// Simulated.

SimulatedConnection::SimulatedConnection(WebApiConnection& webConnection) : mWebConnection(&webConnection) {
    // Makes Google the active connection, in line with LoginResponse below, which passes replies
    // to the Google connection.
    mWebConnection->SetActiveConnection(LoginProvider::Google);
}

QuendraService::LoginRequest SimulatedConnection::GetLoginRequest() {
    auto request = LoginConnectionBase::RequestOf(LoginProvider::Simulated, "Simulated");
    QuendraService::GoogleLoginData google;
    // The simulated id travels in the Google login record, although the request names Simulated as
    // its provider.
    google.GoogleId = WebApiConnection::SimulatedUserId;
    request.GoogleLoginData = google;
    return request;
}

QuendraService::MergeAccountRequest SimulatedConnection::GetMergeRequest(bool) {
    throw std::logic_error("SimulatedConnection.GetMergeRequest is not implemented");
}

void SimulatedConnection::LoginResponse(const ResponseResult& result) {
    // Created on demand, and an existing one is reused. The web connection owns it, so the
    // game-data callback refers to that object and not to this one.
    if (!mWebConnection->GoogleConnection)
        mWebConnection->GoogleConnection = std::make_unique<Quendra::GoogleConnection>(*mWebConnection);
    mWebConnection->GoogleConnection->LoginResponse(result);
}

void SimulatedConnection::RetryConnection() { mWebConnection->InitLoginProvider(LoginProvider::Simulated); }

// Desktop store.

void SteamConnection::InitSteamConnection() { WebConnection->SendLoginRequest(LoginProvider::Steam, false); }

QuendraService::LoginRequest SteamConnection::GetLoginRequest() {
    throw std::logic_error("SteamConnection.GetLoginRequest is not implemented");
}

QuendraService::MergeAccountRequest SteamConnection::GetMergeRequest(bool) {
    throw std::logic_error("SteamConnection.GetMergeRequest is not implemented");
}

// Replaces the shared handling with a single stage: the hub, keep-alive and language start
// directly from the login reply, and no game data is requested here.
void SteamConnection::LoginResponse(const ResponseResult& result) {
    if (result.Status != ResponseCode::Success) {
        std::optional<DateTime> end;
        if (result.Status == ResponseCode::BackendMaintenance)
            if (auto read = Json::Read<QuendraService::LoginResponse>(result.Data); read.Ok())
                end = read.Value().MaintenanceTime;
        WebConnection->OnLoginFailed(result.Status, std::nullopt, end);
        return;
    }
    auto read = Json::Read<QuendraService::LoginResponse>(result.Data);
    // An incomplete reply is logged and leaves the current PlayerData untouched.
    if (!read.Ok() || !read.Value().UserData || !read.Value().LoginData) {
        Logger::LogError("SteamConnection.LoginResponse: unreadable login reply");
        return;
    }
    auto& reply = read.Value();
    // Has to come before the steps below, which read the token and locale from the new session
    // after the records were moved out of the reply.
    WebConnection->PlayerData = std::make_shared<Quendra::PlayerData>(
        std::move(*reply.UserData), std::move(*reply.LoginData), WebConnection->DefaultFlagTexture);
    WebConnection->InitSignalR(WebConnection->PlayerData->LoginData->Token);
    WebConnection->SetAlive();
    Quendra::SettingsManager::InitLanguage(WebConnection->PlayerData->UserData->Locale);
    WebConnection->OnLoginSuccess();
}

void SteamConnection::RetryConnection() { WebConnection->InitLoginProvider(LoginProvider::Steam); }

} // namespace Quendra
