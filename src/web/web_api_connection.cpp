/*
 * Links the game to its web service: it picks a login provider, posts JSON, turns replies and
 * pushes into events, and fetches pictures and bundles. A post passes through SendPost, has its
 * envelope read on the network thread, and reaches its handler through HandlePostReply. A post
 * refused with 401 can wait while RenewSession logs in again and is then sent once more.
 * PlayerData holds the session token shared by these steps. Initialize has to run before the first
 * post, since it reads the host addresses.
 */
#include "web/web_api_connection.h"
#include "platform/services/link_opener.h"
#include "frame/settings/player_pref_constants.h"
#include "frame/settings/settings_manager.h"
#include "platform/core/system_locale.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>
#include "frame/core/authenticator.h"
#include "frame/loading/loading_manager.h"
#include "platform/engine/application.h"
#include "platform/http/network_reachability.h"
#include "platform/services/games_service.h"
#include "platform/services/social_network.h"
#include "platform/engine/object.h"
#include "platform/storage/settings_store.h"
#include "web/facebook_connection.h"
#include "web/google_connection.h"
#include "web/guest_connection.h"
#include "web/signal_r_connection.h"
#include "web/simulated_connection.h"
#include "records/web/game_data.h"
#include "records/web/push_notif_request.h"
#include "records/web/web_routes.h"
#include "platform/json/guid.h"
#include "frame/panels/panel_type.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/wait.h"

#include <cstdint>
#include "frame/assets/asset_bundle.h"
#include "frame/assets/korvel_asset_manager.h"
#include "platform/render/sprite.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/log/log_level.h"
#include "frame/settings/quick_config.h"
#include "platform/core/log_redaction.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/http/http_client.h"
#include "platform/json/json.h"
#include "platform/json/date_time.h"
#include "web/player_data.h"
#include "web/equipped_item_data.h"
#include "records/web/match_data.h"
#include "records/web/division_data.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/login_request.h"
#include "records/web/login_response.h"
#include "records/web/objective_state.h"
#include "records/web/online_players_request.h"
#include "records/web/progress_in_game_objective_request.h"
#include "records/web/user_data.h"

namespace Quendra {

using QuendraService::ResponseCode;

// Carries a reply from the network thread to the frame. The request's reply hook fills it, and
// HandlePostReply reads it only after the operation is done; both sides hold it by shared pointer.
struct WebApiConnection::DecodedReply {
    // False when the hook did not run to its end, for example on a failed status; the body is then
    // still in the response.
    bool Done = false;
    // Whether the envelope could be read; it has a meaning only when Done is true.
    bool Ok = false;
    ResponseResult Result;
    std::string Error;
    // What the log shows of the body, which is released on the network thread.
    std::size_t BodySize = 0;
    // Taken before the body is freed and already redacted, so it can go to the log as it is.
    std::string Head;
};

namespace {

using QuendraService::LoginProvider;
namespace Routes = QuendraService::WebRoutes;

// These names are the keys under which Awake registers the calls, and InvokeRepeating and
// CancelInvoke have to use the same ones.
constexpr const char* ProbeCall = "CheckInternet";
constexpr const char* PingCall = "PingServer";
constexpr const char* LoginTimerCall = "UpdateLoginTimerDuration";

// Cuts blanks and line ends from both ends only: " 1.2\r\n" has first 1 and last 3, so three
// characters, "1.2", are kept. A text of blanks alone gives an empty one.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A file that cannot be opened gives nullopt, which callers can tell from an empty file. Line ends
// are kept as stored; callers trim the text.
std::optional<std::string> ReadResource(const std::string& name) {
    std::ifstream in(WebApiConnection::ResourcesFolder() + "/" + name + ".txt", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

WebApiConnection::WebApiConnection() = default;
WebApiConnection::~WebApiConnection() = default;

// The override wins, then the environment variable, then the folder fixed at build time. An
// environment variable set to an empty text counts as not set.
std::string WebApiConnection::ResourcesFolder() {
    if (!ResourcesFolderOverride.empty()) return ResourcesFolderOverride;
    if (const char* dir = std::getenv("QUENDRA_RESOURCES_DIR"); dir && *dir) return dir;
    return QUENDRA_RESOURCES_DIR;
}

const std::string& WebApiConnection::Version() {
    static std::string version;
    // A non-empty version is kept for the life of the process. An empty one is not, so the
    // resource is read again at the next call until it gives something.
    if (version.empty()) version = Trimmed(ReadResource("Version").value_or(""));
    return version;
}

std::string WebApiConnection::VersionedLoginKey() { return PlayerPrefConstants::VersionedLoginKey(Version()); }

void WebApiConnection::Awake() {
    // Replies complete in the frames of the engine the connection runs on: attached once, not per post.
    HttpClient::Shared().AttachTo(Engine::Current());
    // Registered here because the timers started later find their function by name.
    RegisterInvokable(ProbeCall, [this] { CheckInternet(); });
    RegisterInvokable(PingCall, [this] { PingServer(); });
    RegisterInvokable(LoginTimerCall, [this] { UpdateLoginTimerDuration(); });
}

void WebApiConnection::Start() {
    // The loading scene's start-up: the web client first, then the screen, then the login choice.
    GameObject* canvas = GameObject::Find("LoadingUICanvas");
    LoadingManager* loading = canvas ? canvas->GetComponent<LoadingManager>() : nullptr;
    // Outside the loading scene (a tool, a test) whoever made the object sets it up.
    if (!loading) return;
    Initialize();
    loading->Initialize(*this, Version());
    if (!PermissionManager || !PermissionManager->IsShowPermission()) {
        loading->CheckLoginPanel();
        return;
    }
    // The login choice waits for the permissions. Once only: a later acceptance belongs to a login button.
    Ref<LoadingManager> screen(loading);
    // The token is kept in a member so the handler can remove itself when it runs. The screen is
    // held by Ref, since it may be gone by the time the player answers.
    mStartPermissionToken = PermissionManager->OnAllPermissionAccepted.Add(this, [this, screen] {
        PermissionManager->OnAllPermissionAccepted.Remove(mStartPermissionToken);
        if (LoadingManager* s = screen.Get()) s->CheckLoginPanel();
    });
    // Asked only after the handler is in place, so an answer given at once is not missed.
    PermissionManager->RequestPermissions();
}

void WebApiConnection::Update() {
    if (SignalRConnection) SignalRConnection->Poll();
}

void WebApiConnection::OnDestroy() {
    if (SignalRConnection) SignalRConnection->DisposeSignalRConnection();
}

void WebApiConnection::ReadWebConfig(const QuickConfig& config) {
    // A key the configuration lacks becomes an empty text without a log line, so a misspelt key
    // shows only as an empty field.
    const auto read = [&config](const char* key) { return config.GetConfig(key).value_or(""); };
    BuildName = read("BuildName");
    Host = read("Host");
    ContentHost = read("ContentHost");
    CrossDomainHost = read("CrossDomainHost");
    AppId = read("AppId");
    AppLink = read("AppLink");
    AppName = read("AppName");
    WebTrackingId = read("WebTrackingId");
    MobileTrackingId = read("MobileTrackingId");
    SimulatedUserId = read("SimulatedUserId");
    // Joined without a separator, so Host has to end with a slash; the same holds for ContentHost
    // where download addresses are built.
    ApiHost = Host + "api/";
    SignalRHost = Host + "signalr/";
    OneSignalAppId = read("OneSignalAppId");
    GoogleProjectId = read("GoogleProjectId");
    BundleName = read("BundleName");
    SessionTimeout = read("SessionTimeout");
    YoutubeUrl = read("YoutubeUrl");
    FacebookPageUrl = read("FacebookPageUrl");
    InstagramUrl = read("InstagramUrl");
    WebsiteUrl = read("WebsiteUrl");
    ContactUrl = read("ContactUrl");
}

void WebApiConnection::ReadConfigResource() {
    const auto config = ReadResource(ConfigResource);
    // The fields keep their earlier values when the resource cannot be read; only the log tells of
    // it.
    if (!config) {
        Logger::LogError(std::string("The configuration resource is missing: ") + ConfigResource);
        return;
    }
    QuickConfig quick;
    quick.ReadConfigFromText(Trimmed(*config));
    ReadWebConfig(quick);
}

void WebApiConnection::Initialize() {
    // Later calls do nothing, so the object is set up once and the probe timer is started once.
    if (mInitialized) return;
    mInitialized = true;
    SettingsStore& store = SettingsStore::Shared();
    // New means that neither a login for this version nor a language is stored. This must be read
    // before InitLanguage, which stores a language and would make the test false for everyone.
    IsNewUser = !store.HasKey(VersionedLoginKey()) && !store.HasKey(PlayerPrefConstants::KEY_LANGUAGESETTINGS);
    // After the new-player test: from now on a language is always stored on this device.
    Quendra::SettingsManager::InitLanguage(SystemLocale::CurrentLanguage());
    IsObjectivesDirty = false;
    // Has to come before the probe timer below, whose request goes to CrossDomainHost.
    ReadConfigResource();
    // The login, the sockets and the waiting posts live on this object, so it must outlast the
    // loading scene.
    Object::DontDestroyOnLoad(GetGameObject());
    HttpRequestManager.Initialize(this);
    GameObject* go = GetGameObject();
    // A poller already on the object is used again, so there are never two added by this call.
    Quendra::Authenticator* poller = go->GetComponent<Quendra::Authenticator>();
    if (!poller) poller = go->AddComponent<Quendra::Authenticator>();
    Authenticator = Ref<Quendra::Authenticator>(poller);
    if (StartAppServices) StartAppServices();
    // The first probe comes after one second and then every five, until a result sets a new
    // rhythm.
    InvokeRepeating(ProbeCall, 1.0f, 5.0f);
}

// Connectivity probe.

void WebApiConnection::CheckInternet() {
    // A slow answer must not let the repeating timer stack probes, whose failures would then land together.
    if (mProbeInFlight) return;
    Logger::Log("Check Internet Connection - [" + DateTime::UtcNow().ToString() + "]: - ReachableViaLocalAreaNetwork ",
                Constants::LogLevel::Debug_4);
    StartCoroutine(SendRequestForCheckInternet());
}

Routine WebApiConnection::SendRequestForCheckInternet() {
    // Set inside the routine and cleared by the guard's destructor, so no exit can leave it set
    // and block later probes.
    mProbeInFlight = true;
    // Cleared however the probe ends, a routine stopped with its object included.
    struct InFlight {
        bool& Flag;
        ~InFlight() { Flag = false; }
    } inFlight{mProbeInFlight};
    auto operation = HttpClient::Shared().Send(HttpRequest::Get(CrossDomainHost));
    // The wait condition holds a plain pointer; `operation` lives in the routine's frame and keeps
    // the object alive meanwhile.
    const HttpOperation* pending = operation.get();
    co_await Wait::Until([pending] { return pending->IsDone(); });
    const HttpResponse& response = operation->Response();
    // A success status alone is not enough: a network that answers each address with its own
    // sign-in page would pass for a working connection. The text has to contain "policy".
    ProbeResult(response.IsSuccess() && response.Text().find("policy") != std::string_view::npos,
                "SendRequestForCheckInternet");
}

// Turns one probe into the online state and the next interval: five seconds while things go well,
// one second after a failure.
void WebApiConnection::ProbeResult(bool success, const char* where) {
    if (success) {
        Logger::Log(std::string(where) + ".Internet is on", Constants::LogLevel::Debug_4);
        TotalWebExceptionCount = 0;
        IsOffline = false;
        SetRepeatTimerWithCheckInternet(5.0f);
        return;
    }
    ++TotalWebExceptionCount;
    Logger::Log(std::string(where) + ".Internet is off: " + std::to_string(TotalWebExceptionCount),
                Constants::LogLevel::Debug_4);
    // One or two failures in a row leave IsOffline as it was and the third sets it. A single
    // success puts the count back to 0, so fail, fail, success, fail stays at 1.
    if (TotalWebExceptionCount > 2) IsOffline = true;
    SetRepeatTimerWithCheckInternet(1.0f);
}

// Replaces the running timer instead of adding one. The next probe comes a full interval from now,
// so frequent calls keep pushing it back.
void WebApiConnection::SetRepeatTimerWithCheckInternet(float seconds) {
    CancelInvoke(ProbeCall);
    InvokeRepeating(ProbeCall, seconds, seconds);
}

// Starts the keep-alive pings; TakeRefusedToken stops them once another login has taken the
// session.
void WebApiConnection::SetAlive() { InvokeRepeating(PingCall, 30.0f, 30.0f); }

// Login.

void WebApiConnection::SetActiveConnection(LoginProvider provider) {
    CurrentLoginProvider = provider;
    switch (provider) {
    case LoginProvider::Facebook:
        // Provider objects are made on first use and then kept. Reply handlers capture plain
        // pointers to them, so replacing one while a post is under way would leave a dangling
        // pointer.
        if (!FacebookConnection) FacebookConnection = std::make_unique<Quendra::FacebookConnection>(*this);
        ActiveConnection = FacebookConnection.get();
        break;
    case LoginProvider::Guest:
        if (!GuestConnection) GuestConnection = std::make_unique<Quendra::GuestConnection>(*this);
        ActiveConnection = GuestConnection.get();
        break;
    case LoginProvider::Google:
        if (!GoogleConnection) GoogleConnection = std::make_unique<Quendra::GoogleConnection>(*this);
        ActiveConnection = GoogleConnection.get();
        break;
    case LoginProvider::Simulated:
        // Its construction selects Google first; the selection of Simulated then wins.
        if (!SimulatedConnection) SimulatedConnection = std::make_unique<Quendra::SimulatedConnection>(*this);
        ActiveConnection = SimulatedConnection.get();
        break;
    case LoginProvider::Steam:
        if (!SteamConnection) SteamConnection = std::make_unique<Quendra::SteamConnection>(*this);
        ActiveConnection = SteamConnection.get();
        break;
    default:
        // The other providers have no provider object.
        break;
    }
}

// Guest and Simulated need no sign-in step and post at once; the others first run their own
// start-up.
void WebApiConnection::InitLoginProvider(LoginProvider provider) {
    SetActiveConnection(provider);
    switch (provider) {
    case LoginProvider::Google: GoogleConnection->InitGoogleConnection(false, {}); break;
    case LoginProvider::Steam: SteamConnection->InitSteamConnection(); break;
    case LoginProvider::Simulated:
    case LoginProvider::Guest: SendLoginRequest(provider, false); break;
    case LoginProvider::Facebook: FacebookConnection->InitFacebookConnection(); break;
    default: break;
    }
    // Started for each provider, also when nothing was sent, so a login that gets stuck ends in
    // LoginTimeout.
    BeginLoginTimer();
}

void WebApiConnection::SendLoginRequest(LoginProvider provider, bool linkAccount) {
    StartCoroutine(LoginRoutine(provider, linkAccount));
}

Routine WebApiConnection::LoginRoutine(LoginProvider provider, bool linkAccount) {
    // Waits out the current frame, so the caller's remaining work in that frame is done before a
    // provider is asked for anything.
    co_await Wait::EndOfFrame();
    SetActiveConnection(provider);
    // Kept locally so the reply goes to the provider that built the request, even if another one
    // is active by then.
    ILoginConnection* connection = ActiveConnection;
    if (!connection) co_return;
    // Set before the provider is asked, because it may read the flag while it builds the request.
    connection->SetIsLinkAccount(linkAccount);
    if (!connection->ReadyForConnection()) {
        // Nothing is posted on this path. The link flag stays set, so the provider can still read
        // it while it tries again.
        connection->RetryConnection();
        co_return;
    }
    QuendraService::LoginRequest request;
    try {
        request = connection->GetLoginRequest();
    } catch (const std::exception& e) {
        // A provider that cannot build its request posts nothing; the login timer reports the time-out.
        Logger::LogError(std::string("SendLoginRequest: ") + e.what());
        co_return;
    }
    // Written after the provider has built the request, so the caller's choice wins over whatever
    // the provider put there.
    request.LinkAccount = linkAccount;
    // Only a player new to this device sends the device's language; for others the request keeps
    // what the provider gave it.
    if (IsNewUser)
        request.LastLanguageSetting = static_cast<QuendraService::LanguageSetting>(
            SettingsStore::Shared().GetInt(PlayerPrefConstants::KEY_LANGUAGESETTINGS, 0));
    PostData(std::string(Routes::Login), Json::Write(request),
             [connection](const ResponseResult& r) { connection->LoginResponse(r); });
    OnLoginRequestSent();
    // The flag belongs to this one request; left set, it would mark the next login as a link as
    // well.
    connection->SetIsLinkAccount(false);
}

void WebApiConnection::BeginLoginTimer() {
    mLoginTimer = 0.0f;
    // Cancelled first, so a second login restarts the count instead of running two timers that
    // would each add a second.
    CancelInvoke(LoginTimerCall);
    InvokeRepeating(LoginTimerCall, 1.0f, 1.0f);
}

void WebApiConnection::UpdateLoginTimerDuration() {
    mLoginTimer += 1.0f;
    // The limit itself is still in time: with a limit of 30 the 30th call returns here and the
    // 31st reports the time-out.
    if (mLoginTimer <= LOGIN_TIME_OUT) return;
    // Stopped before the event, so the time-out is reported once and a handler that starts another
    // login keeps the timer it started.
    CancelInvoke(LoginTimerCall);
    try {
        LoginTimeout.Invoke();
    } catch (const std::exception& e) {
        Logger::Log(std::string("UpdateLoginTimerDuration.exception: ") + e.what());
    }
}

void WebApiConnection::OnLoginSuccess() {
    // Listeners run first, while IsNewUser and IsTutorialFinished still have the values from
    // before this login.
    LoginSuccess.Invoke();
    SendPlayerState(QuendraService::PlayerState::LoginComplete);
    if (PlayerData) PlayerData->PlayerOnlineState = QuendraService::PlayerOnlineState::Available;
    CancelInvoke(LoginTimerCall);
    // The pub room's bundle is fetched while the player is in the lobby, so the first match can use it.
    DownloadPub();
    const bool hasLogin = PlayerData && PlayerData->LoginData && PlayerData->UserData;
    // Replaces the guess made from the device's store. An account the service calls new but that
    // has 120 XP is not new here; without login or user data the player counts as new.
    IsNewUser = !hasLogin || (PlayerData->LoginData->IsNewUser && PlayerData->UserData->XP <= 0);
    if (!hasLogin) return;
    const std::string key = "IsTutorialFinished_" + PlayerData->UserData->UserId;
    // When this device has no entry for the user, a returning player counts as having finished the
    // tutorial and a new one does not.
    IsTutorialFinished = SettingsStore::Shared().GetBool(key, !IsNewUser);
    // Writes the unfinished state to the store for a new player, over any value read just above.
    if (IsNewUser) TutorialCompleted(false);
}

void WebApiConnection::OnLoginFailed(QuendraService::ResponseCode code, std::optional<LoginProviderError> error,
                                     std::optional<DateTime> maintenanceEnd) {
    // Stopped first: a handler that starts another login (the guest fallback) starts its own timer.
    CancelInvoke(LoginTimerCall);
    LoginFailed.Invoke(code, error, maintenanceEnd);
}

void WebApiConnection::SendMergeRequest(LoginProvider, bool mergeApproved) {
    // The merge goes to the active connection, which also takes the reply in LoginResponse, just
    // as for a login.
    ILoginConnection* connection = ActiveConnection;
    if (!connection) return;
    QuendraService::MergeAccountRequest request;
    try {
        request = connection->GetMergeRequest(mergeApproved);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("SendMergeRequest: ") + e.what());
        return;
    }
    PostData(std::string(Routes::MergeAccount), Json::Write(request),
             [connection](const ResponseResult& r) { connection->LoginResponse(r); });
    OnLoginRequestSent();
}

void WebApiConnection::OnGameDataResponseReceived() {
    // The event comes before the save, so changes the listeners make to the game data are stored
    // too.
    GameDataResponseReceived.Invoke();
    SaveGameData();
}

void WebApiConnection::InitSignalR(const std::string& token) {
    // One connection is opened per object. A later token does not come through here; RenewSession
    // hands it over with UseToken.
    if (SignalRConnection) return;
    SignalRConnection = std::make_unique<Quendra::SignalRConnection>();
    SignalRConnection->InitSignalRConnection(*this, token);
}

void WebApiConnection::SaveLoginProviderToPrefs(LoginProvider provider) {
    SettingsStore& store = SettingsStore::Shared();
    // Stored as the enum's number, so changing the order of LoginProvider would change what stored
    // logins mean.
    store.SetInt(VersionedLoginKey(), static_cast<int>(provider));
    store.Save();
}

void WebApiConnection::SaveUserData() {
    if (!PlayerData || !PlayerData->UserData) return;
    SettingsStore& store = SettingsStore::Shared();
    store.SetString(PlayerPrefConstants::PREFS_USER_DATA, Json::Write(*PlayerData->UserData));
    store.Save();
}

void WebApiConnection::SaveGameData() {
    if (!PlayerData || !PlayerData->GameData) return;
    SettingsStore& store = SettingsStore::Shared();
    store.SetString(PlayerPrefConstants::PREFS_GAME_DATA, Json::Write(*PlayerData->GameData));
    store.Save();
}

void WebApiConnection::TutorialCompleted(bool isCompleted) {
    // Set even without user data, so the running game sees the change; it is stored only when
    // there is a user id to store it under.
    IsTutorialFinished = isCompleted;
    if (!PlayerData || !PlayerData->UserData) return;
    SettingsStore& store = SettingsStore::Shared();
    // The key holds the user id, so two accounts on one device keep separate tutorial states.
    store.SetBool("IsTutorialFinished_" + PlayerData->UserData->UserId, isCompleted);
    store.Save();
}

void WebApiConnection::ReturnToLoadingScreen() {
    LoadingScreenFromLobby = true;
    if (SignalRConnection) SignalRConnection->DisposeSignalRConnection();
    // Forgets the provider but leaves the language stored, so the next Initialize does not take
    // the player for a new one.
    SettingsStore::Shared().DeleteKey(VersionedLoginKey());
    // The object survives scene changes, so it has to be destroyed here or it would live on beside
    // the one the loading scene brings.
    Object::Destroy(GetGameObject());
    SceneManager::LoadScene(0);
}

void WebApiConnection::LogOut(bool goOffline, bool logoutSocialNetworksOnly) {
    Logger::Log("WebApiConnection::LogOut");
    // Takes effect in both cases, also when only the social networks are logged out and the game
    // goes on.
    IsOfflineModeEnabled = goOffline;
    if (FacebookConnection && FacebookConnection->IsLoggedIn()) {
        Logger::Log("Logging Out Facebook");
        FacebookConnection->Logout();
    }
    // These counters are static and would otherwise carry the used-up attempts over to the next
    // login.
    GoogleConnection::MaxTryCount = 0;
    GoogleConnection::MaxCurrentTryCount = 0;
    if (!logoutSocialNetworksOnly) ReturnToLoadingScreen();
}

bool WebApiConnection::IsLoggedIn() const { return PlayerData && PlayerData->LoginData; }

bool WebApiConnection::IsGameDataReceived() const { return PlayerData && PlayerData->GameData; }

bool WebApiConnection::IsNetworkReachable() { return NetworkReachability::CanReach(Host, 500); }

// Returns false when no Google connection has been made yet, so the caller learns that nothing was
// retried.
bool WebApiConnection::RetryGamesServiceSignIn(const char* how) {
    if (!GoogleConnection) return false;
    // Viewed as a string_view so that == compares the characters; comparing the plain pointers
    // would depend on where each literal lies. A step matching neither name restarts the whole
    // sign-in.
    const std::string_view step = how;
    if (step == "BeginAuthentication") GoogleConnection->BeginAuthentication();
    else if (step == "GetServerAuthCode") GoogleConnection->OnAuthenticate(true);
    else GoogleConnection->RestartAuthentication();
    return true;
}

void WebApiConnection::RealApplicationQuit() {
    if (GamesService::Shared().IsAuthenticated()) {
        Logger::Log("RealApplicationSignOut");
        GamesService::Shared().SignOut();
    }
    Application::Quit();
}

void WebApiConnection::OpenStorePage() {
    // No store app on this platform: the page's address is logged for the player to open.
    Logger::Log("Store page: " + AppLink + BundleName);
}

void WebApiConnection::OpenUrl(const std::string& url, const std::string& androidUrl) {
    // A set UrlOpener takes the place of the platform call and gets both addresses. Otherwise the
    // Android address is preferred when there is one.
    if (UrlOpener) UrlOpener(url, androidUrl);
    else LinkOpener::Open(androidUrl.empty() ? url : androidUrl);
}

int WebApiConnection::AssetBundleVersion() const {
    return PlayerData && PlayerData->LoginData ? PlayerData->LoginData->AssetBundleVersion : 0;
}

// Pushes.

bool WebApiConnection::ReceivePush(const std::string& method, const std::string& argument) {
    using Quendra::PanelType;
    // Hands the push text on unread together with the panel to show; the listener has to read it.
    const auto popup = [&](PanelType type, const char* line) {
        Logger::Log(line);
        PopupPushReceived.Invoke(static_cast<int>(type), argument);
    };
    if (method == "OnLoginFromAnotherDevice") {
        auto platform = Json::Read<QuendraService::Platform>(argument);
        // The result tells whether the method name is known, not whether the argument was good, so
        // an unreadable platform still returns true.
        if (!platform.Ok()) return true;
        Logger::Log("OnLoginFromAnotherDevice : " + std::to_string(static_cast<int>(platform.Value())));
        // Only a login from an Android device raises the flag; other platforms are just logged.
        if (platform.Value() == QuendraService::Platform::Android) AnotherLoginControl = true;
    } else if (method == "OnMailItemReceived") {
        // Put in front, so the newest mail comes first in the list.
        UnreadMail.insert(UnreadMail.begin(), argument);
        MailReceived.Invoke(argument);
    } else if (method == "SentDuelRequestRejectedEvent") {
        SentDuelRequestRejected.Invoke();
    } else if (method == "SentDuelRequestAcceptedEvent") {
        SentDuelRequestAccepted.Invoke(argument);
    } else if (method == "DuelRequestReceivedEvent") {
        DuelRequestReceived.Invoke(argument);
    } else if (method == "OnTrophyGained") {
        popup(PanelType::TrophyEarnedPanel, "WebApiConnection.OnTrophyGained");
    } else if (method == "OnPlayerLevelUp") {
        popup(PanelType::LevelUpPanel, "WebApiConnection.OnPlayerLevelUp");
    } else if (method == "OnPlayerRankUp") {
        popup(PanelType::KorvelPassPurchaseRankAndRewardPanel, "WebApiConnection.OnPlayerRankUp");
    } else if (method == "OnPlayerDivisionUp") {
        popup(PanelType::RankUpPanel, "WebApiConnection.OnPlayerDivisionUp");
    } else if (method == "OnRookiePackExpired") {
        popup(PanelType::ExpiredItemsPanel, "WebApiConnection.OnRookiePackExpired");
    } else if (method == "OnUserCurrencyUpdated") {
        UserCurrencyUpdated.Invoke();
    } else if (method == "OnUserStarsUpdated") {
        UserStarsUpdated.Invoke();
    } else {
        // Tells the caller that no branch took this method name.
        return false;
    }
    return true;
}

void WebApiConnection::UpdateUserStars(int finalStars) {
    if (!PlayerData || !PlayerData->UserData) return;
    auto& progress = PlayerData->UserData->UserSeasonProgressData;
    // A user without season progress gets an empty record first, so the total has somewhere to go.
    if (!progress) progress.emplace();
    // The total replaces the old one and is not added to it. The cast narrows to 16 bits, so
    // finalStars has to stay within 32767.
    progress->TotalStarsGained = static_cast<std::int16_t>(finalStars);
    UserStarsUpdated.Invoke();
}

void WebApiConnection::SetUserTicket(int count) {
    if (!PlayerData || !PlayerData->UserData) return;
    // Takes the new total, as the service reports it, whereas AddRemoveUserTicket takes a change;
    // both store the user data afterwards.
    PlayerData->UserData->SetUserTicketCount(count);
    SaveUserData();
}

void WebApiConnection::AddRemoveUserTicket(int delta) {
    if (!PlayerData || !PlayerData->UserData) return;
    PlayerData->UserData->AddTickets(delta);
    SaveUserData();
}

HttpRequest WebApiConnection::BuildPostRequest(const std::string& address, const std::string& jsonBody,
                                               const std::string& requestId) const {
    // The token is read when the request is built, so a post sent again after a renewal carries
    // the new token by itself. Before the first login there is no token and the Authorization
    // header is left out.
    HttpRequest request = HttpRequest::Post(address, jsonBody);
    request.Headers.emplace_back("Content-Type", "application/json");
    // One id per post, so a resend of this request is applied once.
    request.Headers.emplace_back(std::string(Routes::RequestIdHeader), requestId);
    if (PlayerData && PlayerData->LoginData && !PlayerData->LoginData->Token.empty())
        request.Headers.emplace_back("Authorization", "Bearer " + PlayerData->LoginData->Token);
    return request;
}

void WebApiConnection::PostData(const std::string& route, const std::string& jsonBody, ResponseHandler handler,
                                const std::string& requestId) {
    // ApiHost already ends with a slash, so a route is given without one in front.
    PostToAddress(ApiHost + route, jsonBody, std::move(handler), requestId);
}

void WebApiConnection::SendConsumeTicketRequest(std::function<void()> completion) {
    SettingsStore& store = SettingsStore::Shared();
    if (IsOfflineModeEnabled) {
        // Offline tickets are only counted. With 2 stored, one more makes 3, and the replay after
        // the next login posts them one at a time.
        store.SetInt(UnresolvedHttpRequestManager::TICKETS_CONSUMED_KEY,
                     store.GetInt(UnresolvedHttpRequestManager::TICKETS_CONSUMED_KEY, 0) + 1);
        store.Save();
        AddRemoveUserTicket(-1);
        // Nothing was posted: a caller waiting on the service's answer is not told it went through.
        return;
    }
    PostData(std::string(Routes::ConsumeTicket), "\"\"", [this, completion](const ResponseResult& reply) {
        if (reply.Status == ResponseCode::Success) {
            // The service answers with the tickets left, which replaces the local count and so
            // corrects any drift.
            if (auto left = Json::Read<std::int32_t>(reply.Data); left.Ok()) SetUserTicket(left.Value());
            SettingsStore& s = SettingsStore::Shared();
            // A success takes one off the stored count, and the test keeps it from going below 0.
            if (const int stored = s.GetInt(UnresolvedHttpRequestManager::TICKETS_CONSUMED_KEY, 0); stored > 0) {
                s.SetInt(UnresolvedHttpRequestManager::TICKETS_CONSUMED_KEY, stored - 1);
                s.Save();
            }
        }
        // Called after a failure as well; the replay waits for it before it sends the next ticket
        // and would otherwise stop.
        if (completion) completion();
    });
}

void WebApiConnection::PostToAddress(const std::string& address, const std::string& jsonBody, ResponseHandler handler,
                                     const std::string& requestId) {
    // A caller that replays a stored request passes its old id; all others get a new one here. The
    // false marks a first sending, which may still be repeated after a renewal.
    SendPost(address, jsonBody, std::move(handler), false, requestId.empty() ? Guid::NewGuid().ToString() : requestId);
}

void WebApiConnection::SendPost(const std::string& address, const std::string& jsonBody, ResponseHandler handler,
                                bool repeat, std::string requestId) {
    const GameObject* go = GetGameObject();
    if (!go || !go->ActiveInHierarchy() || IsBeingDestroyed()) {
        // No routine can carry the post: it fails as a post without a reply would.
        HttpResponse none;
        none.Error = "the web connection's object is inactive";
        // The handler runs before SendPost returns, so callers must have their own state in order
        // before they post. Without a SentPost, no session renewal is tried.
        HandlePostReply(address, none, nullptr, handler);
        return;
    }
    HttpClient& http = HttpClient::Shared();
    if (requestId.empty()) requestId = Guid::NewGuid().ToString();
    HttpRequest request = BuildPostRequest(address, jsonBody, requestId);
    // One limit for a reply: what the JSON reader would refuse is not received either.
    request.MaxResponseBytes = JsonOptions{}.MaxInputBytes;
    // Shared between the reply hook and the waiting routine, so it lives as long as either needs
    // it.
    auto decoded = std::make_shared<DecodedReply>();
    // Runs on the network thread, so it captures only `decoded` and touches neither this object
    // nor PlayerData.
    request.OnReplyThread = [decoded](HttpResponse& response) {
        // A failed reply keeps its body, because TakeRefusedToken still has to read the envelope
        // of a 401.
        if (!response.IsSuccess()) return;
        decoded->Ok = ResponseResult::ReadEnvelope(response.Text(), decoded->Result, decoded->Error);
        decoded->BodySize = response.Body.size();
        decoded->Head = LogRedaction::Head(response.Text());
        // Swapping with an empty string releases the memory here, where clear() would usually keep
        // it for the frame to free.
        std::string().swap(response.Body);
        // Set last, so Done implies that the fields above are complete.
        decoded->Done = true;
    };
    // Keeps what a second sending needs: the body, the same request id, and the token this post
    // left with, which a 401 is later compared against.
    SentPost sent{jsonBody, PlayerData && PlayerData->LoginData ? PlayerData->LoginData->Token : std::string(), repeat,
                  std::move(requestId)};
    StartCoroutine(
        Post(address, http.Send(std::move(request)), std::move(decoded), std::move(handler), std::move(sent)));
}

// The parameters are values and not references, because the routine runs on long after SendPost
// has returned.
Routine WebApiConnection::Post(std::string address, std::shared_ptr<HttpOperation> operation,
                               std::shared_ptr<DecodedReply> decoded, ResponseHandler handler, SentPost sent) {
    // The condition holds a plain pointer, `operation` keeps it alive: g++ 12 frees a shared_ptr
    // captured by the condition of this co_await too early.
    const HttpOperation* pending = operation.get();
    co_await Wait::Until([pending] { return pending->IsDone(); });
    HandlePostReply(address, operation->Response(), decoded.get(), handler, &sent);
}

// Decides how a post ends: taken over for a renewal, failed, unreadable, or handed to the handler.
// `decoded` and `sent` are null for a post that never left.
void WebApiConnection::HandlePostReply(const std::string& address, const HttpResponse& response, DecodedReply* decoded,
                                       const ResponseHandler& handler, const SentPost* sent) {
    // Reports the failure to the handler under a guard, so an exception it throws does not skip
    // the steps that follow.
    const auto failed = [&handler] {
        if (!handler) return;
        GuardedCall("web reply handler", "WebConnection", [&] { handler(ResponseResult{ResponseCode::Fail, {}}); });
    };
    // Comes before the general failure branch: a post that is taken over must not tell its handler
    // of a failure yet.
    if (sent && response.StatusCode == 401 && TakeRefusedToken(address, response, *sent, handler)) return;
    if (!response.IsSuccess()) {
        const std::string status =
            response.HasResponse() ? std::to_string(response.StatusCode) : "response object is NULL";
        Debug::LogError("Post request failed to: " + address + ". Response status code is: " + status);
        if (!response.Error.empty()) Debug::LogError("Post request error: " + response.Error);
        failed();
        OnExceptionHandle("response is null");
        return;
    }
    ResponseResult result;
    std::string error;
    bool ok = false;
    // When the hook has done its work the body is gone, so the result and the log details must
    // come from `decoded`; otherwise the envelope is read here.
    const bool offFrame = decoded && decoded->Done;
    if (offFrame) {
        // Moved, not copied: a large reply's data costs the frame nothing here either.
        ok = decoded->Ok;
        result = std::move(decoded->Result);
        error = std::move(decoded->Error);
    } else {
        ok = ResponseResult::ReadEnvelope(response.Text(), result, error);
    }
    // Says only that the server sent a readable envelope, whatever its status. The replay queue
    // relies on this to tell a refusal from a post that got no answer.
    result.Answered = ok;
    if (ok && handler) {
        // An exception from the handler is treated like an unreadable reply, so it is logged and
        // also reaches OnException.
        try {
            handler(result);
        } catch (const std::exception& e) {
            error = e.what();
            ok = false;
        } catch (...) {
            error = "unknown exception";
            ok = false;
        }
    }
    if (ok) return;
    // A refused reply is shown by its status, size and a short redacted head: it may be huge or hold a token.
    const std::string head = offFrame ? decoded->Head : LogRedaction::Head(response.Text());
    // The size was noted before the body was released; asking the response now would give 0 for a
    // reply read on the network thread.
    const std::size_t size = offFrame ? decoded->BodySize : response.Body.size();
    Logger::LogError("Json Serialize Error: " + LogRedaction::Head(error, 400) + "\n" + Logger::CurrentStackTrace());
    Logger::LogError("JSON: status " + std::to_string(response.StatusCode) + ", " + std::to_string(size) +
                     " bytes: " + head);
    Logger::LogError("URL: " + address);
    OnExceptionHandle(head);
    // A handler that threw is called a second time, with the failure.
    failed();
}

// True means the post was taken over and its handler will hear later; false sends the caller on to
// the normal failure.
bool WebApiConnection::TakeRefusedToken(const std::string& address, const HttpResponse& response, const SentPost& sent,
                                        const ResponseHandler& handler) {
    // A post without a token has no session to renew, and a repeated post is not taken again, so a
    // service that keeps refusing cannot cause an endless loop.
    if (sent.Token.empty() || sent.Repeat || !PlayerData || !PlayerData->LoginData) return false;
    // Say A and B left with token T1. A's refusal leads to T2, and when B's refusal comes in, T1
    // differs from T2, so B is sent again at once without another login.
    if (PlayerData->LoginData->Token != sent.Token) {
        // The session was renewed while this post travelled with the old token.
        SendPost(address, sent.Body, handler, true, sent.RequestId);
        return true;
    }
    ResponseResult why;
    std::string error;
    if (ResponseResult::ReadEnvelope(response.Text(), why, error) && why.Status == ResponseCode::AlreadyLogined) {
        // A newer login of the account took the session over: the lobby tells the player, who logs in again
        // by choice (a silent login here would take it back from the other device, and so on).
        Logger::Log("WebApiConnection: the session was taken over by another login");
        AnotherLoginControl = true;
        // The keep-alive would only be refused from now on: the next login starts it again.
        CancelInvoke(PingCall);
        return false;
    }
    // Queued before the renewal starts, because RenewSession may end within the call and then
    // answers only the posts already in the list. Posts refused during a renewal wait for that
    // same login.
    mAwaitingSession.push_back({address, sent.Body, handler, sent.RequestId});
    if (!mRenewingSession) RenewSession();
    return true;
}

void WebApiConnection::RenewSession() {
    ILoginConnection* connection = ActiveConnection;
    QuendraService::LoginRequest request;
    // Only a provider that can log in without the player's help is used; otherwise the waiting
    // posts fail at once.
    bool ready = connection && connection->ReadyForConnection();
    if (ready) {
        try {
            request = connection->GetLoginRequest();
        } catch (const std::exception& e) {
            Logger::LogError(std::string("RenewSession: ") + e.what());
            ready = false;
        }
    }
    if (!ready) {
        Logger::LogError("WebApiConnection: the session lapsed and the provider cannot log in again");
        return EndSessionRenewal(false);
    }
    // A renewal must never link accounts, whatever flag the provider still holds.
    request.LinkAccount = false;
    // Set before the post, which may be answered within the call; set afterwards, it would stay
    // true and hold back later renewals.
    mRenewingSession = true;
    Logger::Log("WebApiConnection: the session lapsed; logging in again");
    // The reply is handled here and not by the provider's LoginResponse, so this path raises no
    // LoginSuccess and leaves the loaded user data alone.
    PostData(std::string(Routes::Login), Json::Write(request), [this](const ResponseResult& reply) {
        std::optional<std::string> token;
        if (reply.Status == ResponseCode::Success)
            if (auto login = Json::Read<QuendraService::LoginResponse>(reply.Data);
                login.Ok() && login.Value().LoginData && !login.Value().LoginData->Token.empty())
                token = login.Value().LoginData->Token;
        // The session goes on as it was, with the new token only: the screens keep what they show.
        if (token && PlayerData && PlayerData->LoginData) {
            PlayerData->LoginData->Token = *token;
            if (SignalRConnection) SignalRConnection->UseToken(*token);
        } else {
            // Also reached with a good token when the login data has gone meanwhile; clearing it
            // makes the waiting posts fail instead of being sent without a session.
            token.reset();
            Logger::LogError("WebApiConnection: the login to renew the session was refused: " +
                             std::string(EnumName(reply.Status)));
        }
        EndSessionRenewal(token.has_value());
    });
}

void WebApiConnection::EndSessionRenewal(bool renewed) {
    // Cleared before the loop, so a handler that posts again can start a renewal of its own.
    mRenewingSession = false;
    // The list is emptied before it is walked. Posts that handlers add meanwhile go to the new
    // list and cannot upset the loop.
    for (WaitingPost& post : std::exchange(mAwaitingSession, {})) {
        if (renewed) {
            // Sent as a repeat, so a second 401 ends in failure. The old request id lets the
            // service recognise work it has already done.
            SendPost(post.Address, post.Body, std::move(post.Handler), true, post.RequestId);
        } else if (post.Handler) {
            // Each handler is guarded on its own, so one that throws does not keep the rest from
            // being answered.
            GuardedCall("web reply handler", "WebConnection", [&] {
                post.Handler(ResponseResult{ResponseCode::Fail, {}});
            });
        }
    }
    // Raised once for the whole group and not per post, after the handlers have been told.
    if (!renewed) OnExceptionHandle("response is null");
}

Quendra::KorvelAssetManager& WebApiConnection::Assets() {
    // The reference is looked up on each call; if the manager was never made or has been
    // destroyed, one is found on the object or added.
    Quendra::KorvelAssetManager* assets = KorvelAssetManager.Get();
    if (!assets) {
        GameObject* go = GetGameObject();
        assets = go->GetComponent<Quendra::KorvelAssetManager>();
        if (!assets) assets = go->AddComponent<Quendra::KorvelAssetManager>();
        KorvelAssetManager = Ref<Quendra::KorvelAssetManager>(assets);
    }
    return *assets;
}

void WebApiConnection::DownloadTexture(const std::string& url, int instanceId,
                                       std::function<void(const std::shared_ptr<Texture>&)> handler, bool cache,
                                       std::shared_ptr<Texture> defaultTexture) {
    Assets().DownloadTexture(url, instanceId, std::move(defaultTexture), std::move(handler), cache);
}

void WebApiConnection::UnloadTexture(const std::string& url, int instanceId) {
    Assets().UnloadTexture(url, instanceId);
}

void WebApiConnection::DownloadFlagTexture(FlagType type, const std::string& location, int instanceId, bool flagShown,
                                           std::function<void(const std::shared_ptr<Texture>&)> handler) {
    // Stays empty for a type other than Square and Circle, which the test below turns into the
    // default picture.
    std::string folder;
    std::shared_ptr<Texture> fallback = DefaultFlagTexture;
    if (type == FlagType::Square) folder = ContentHost + "images/flags/square/";
    if (type == FlagType::Circle) {
        folder = ContentHost + "images/flags/circle/";
        fallback = CircleFlagTexture;
    }
    // Answers within the call and without a download, so a hidden or unknown flag costs no
    // request.
    if (!flagShown || location.empty() || folder.empty()) {
        if (handler) handler(fallback);
        return;
    }
    // For a circle flag with location "tr" the address is ContentHost +
    // "images/flags/circle/tr.png", with the circle picture as the default.
    DownloadTexture(folder + location + ".png", instanceId, std::move(handler), true, fallback);
}

void WebApiConnection::DownloadProfileTexture(std::function<void(const std::shared_ptr<Texture>&)> handler,
                                              int instanceId, const std::string& imageUrl, const std::string& appleId,
                                              const std::string& facebookId, bool getGuestTexture, int width,
                                              int height) {
    if (IsOfflineModeEnabled || getGuestTexture) {
        if (handler) handler(GuestTexture);
        return;
    }
    if (!facebookId.empty()) {
        DownloadFacebookProfileTexture(facebookId, std::move(handler), width, height);
        return;
    }
    if (imageUrl.empty()) {
        // The Apple id is not used to fetch anything; it only chooses which of the two built-in
        // pictures is shown.
        if (handler) handler(appleId.empty() ? GuestTexture : GameCenterPlayerTexture);
        return;
    }
    DownloadTexture(imageUrl, instanceId, std::move(handler), true, GuestTexture);
}

void WebApiConnection::DownloadUserProfileTexture(std::function<void(const std::shared_ptr<Texture>&)> handler,
                                                  int instanceId, int width, int height, bool getGuestTexture) {
    const QuendraService::UserData* user = PlayerData ? PlayerData->UserData.get() : nullptr;
    // The picture may come after this object is destroyed. The Ref then gives null and nothing is
    // stored, but the handler still gets its picture.
    Ref<WebApiConnection> self(this);
    DownloadProfileTexture(
        [self, handler = std::move(handler)](const std::shared_ptr<Texture>& picture) {
            if (WebApiConnection* web = self.Get(); web && web->PlayerData && picture)
                web->PlayerData->UserTexture = picture;
            if (handler) handler(picture);
        },
        instanceId, user ? user->ImageUrl : std::string(), user ? user->AppleId : std::string(),
        user ? user->FacebookId : std::string(), getGuestTexture, width, height);
}

void WebApiConnection::DownloadFacebookProfileTexture(const std::string& id,
                                                      std::function<void(const std::shared_ptr<Texture>&)> handler,
                                                      int width, int height) {
    if (IsOfflineModeEnabled) {
        if (handler) handler(GuestTexture);
        return;
    }
    Assets().DownloadProfilePicture(
        Quendra::KorvelAssetManager::GetFacebookProfileUrl(GraphBaseUrl(), id, width, height), GuestTexture,
        std::move(handler));
}

std::string WebApiConnection::AssetBundleUrl(AssetBundleCategory category, const std::string& assetName) const {
    // Indexed by the category's number, so the order has to follow the enum. Index 0 with
    // "Hardwood" gives ContentHost + "assetbundles/android/cuesticks/hardwood".
    static constexpr const char* kFolders[] = {"cuesticks", "shopitemsprites", "korvelpasssprites"};
    const auto index = static_cast<std::size_t>(category);
    std::string name = assetName;
    // Goes through unsigned char because tolower is undefined for negative values, which a plain
    // char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ContentHost + "assetbundles/android/" + (index < 3 ? kFolders[index] : "") + "/" + name;
}

// With answerFailure a failed load answers with an empty list, which LoadItemSprites needs for its
// count; without it a failure is only logged. The arguments are values, since the routine outlives
// the call.
Routine WebApiConnection::GetSpriteAssetBundle(std::string address, std::function<void(const SpriteList&)> onSprites,
                                               bool answerFailure) {
    // The bundle version comes with the login.
    co_await Wait::Until([this] { return PlayerData && PlayerData->LoginData; });
    Ref<WebApiConnection> self(this);
    Assets().LoadAssetBundle(address, AssetBundleVersion(),
                             [self, address, answerFailure, onSprites = std::move(onSprites)](
                                 const std::shared_ptr<const AssetBundle>& bundle, const std::string& error) {
                                 if (!bundle)
                                     Logger::Log("GetSpriteAssetBundle " + address + ": " + error,
                                                 Logger::LogLevel::Always);
                                 // Nothing is delivered once the connection is gone, even if the
                                 // bundle itself arrived.
                                 if (!self.Get() || !onSprites || (!bundle && !answerFailure)) return;
                                 SpriteList sprites;
                                 if (bundle)
                                     for (const auto& [name, picture] : bundle->Pictures()) {
                                         auto sprite = Sprite::FromTexture(picture);
                                         sprite->Name = name;
                                         sprites.emplace_back(name, std::move(sprite));
                                     }
                                 onSprites(sprites);
                             });
}

void WebApiConnection::DownloadAssetBundle(AssetBundleCategory category, const std::string& assetName,
                                           std::function<void(const SpriteList&)> onSprites) {
    StartCoroutine(GetSpriteAssetBundle(AssetBundleUrl(category, assetName), std::move(onSprites), false));
}

void WebApiConnection::DownloadAssetBundle(AssetBundleCategory category, const std::string& assetName,
                                           std::function<void(const std::shared_ptr<const ObjectTemplate>&)> onModel) {
    if (!onModel) return;
    // Copies what it needs, because it may be called long after this function returned. It gives
    // null for anything but cue sticks and when CueStickModelOf is not set.
    const auto builtIn = [category, assetName]() -> std::shared_ptr<const ObjectTemplate> {
        return category == AssetBundleCategory::CueSticks && CueStickModelOf ? CueStickModelOf(assetName) : nullptr;
    };
    // Offline there is no bundle version to ask for: the game's own model.
    if (IsOfflineModeEnabled || !PlayerData || !PlayerData->LoginData) {
        onModel(builtIn());
        return;
    }
    Ref<WebApiConnection> self(this);
    Assets().DownloadAssetBundle(AssetBundleUrl(category, assetName), AssetBundleVersion(),
                                 [self, builtIn, onModel = std::move(onModel)](
                                     const std::shared_ptr<const ObjectTemplate>& model, const std::string&) {
                                     if (!self.Get()) return;
                                     // A failed download falls back to the built-in model, so the
                                     // callback may still get null if there is none.
                                     onModel(model ? model : builtIn());
                                 });
}

void WebApiConnection::LoadItemSprites(const std::vector<std::string>& itemClasses,
                                       std::function<void(const SpriteList&)> onLoaded) {
    // Answered here because with no classes no routine would run, the count would never reach 0
    // and the caller would wait for ever.
    if (itemClasses.empty()) {
        if (onLoaded) onLoaded({});
        return;
    }
    struct Gathering {
        std::size_t Left = 0;
        SpriteList Sprites;
        std::function<void(const SpriteList&)> Done;
    };
    auto gathering = std::make_shared<Gathering>();
    // The full count is set before the first routine starts; counting up while starting them could
    // reach 0 early if one answered at once.
    gathering->Left = itemClasses.size();
    gathering->Done = std::move(onLoaded);
    // A class whose bundle fails answers with nothing, so the others are still handed over.
    for (const std::string& itemClass : itemClasses)
        StartCoroutine(GetSpriteAssetBundle(
            AssetBundleUrl(AssetBundleCategory::ShopItemSprites, itemClass),
            [gathering](const SpriteList& sprites) {
                gathering->Sprites.insert(gathering->Sprites.end(), sprites.begin(), sprites.end());
                // The last answer hands over the whole list. With three classes and one failing,
                // Left goes 3, 2, 1, 0 and the sprites of two arrive, in the order the bundles
                // came in.
                if (--gathering->Left == 0 && gathering->Done) gathering->Done(gathering->Sprites);
            },
            true));
}

void WebApiConnection::DownloadPub() {
    // Does nothing when the bundle is there or on its way, so each login can call this freely.
    if (PubBundle || mPubLoading) return;
    mPubLoading = true;
    // The pointer is passed as a parameter, which is copied into the routine's frame. A capture
    // would live in the temporary lambda, which is gone by the time the wait ends.
    StartCoroutine([](WebApiConnection* web) -> Routine {
        co_await Wait::Until([web] { return web->PlayerData && web->PlayerData->LoginData; });
        const std::string address = web->ContentHost + "updatedrooms/Standalone/pubmobile";
        // Taken for the bundle callback, which may come after the object has been destroyed.
        Ref<WebApiConnection> self(web);
        web->Assets().LoadAssetBundle(
            address, web->PlayerData->LoginData->RoomAssetBundleVersion,
            [self](const std::shared_ptr<const AssetBundle>& bundle, const std::string& error) {
                WebApiConnection* connection = self.Get();
                if (!connection) return;
                // Cleared before the outcome is looked at; otherwise the retry below would be
                // turned away by the guard at the top.
                connection->mPubLoading = false;
                if (bundle) {
                    connection->PubBundle = bundle;
                    return;
                }
                Logger::Log("DownloadPub: " + error, Logger::LogLevel::Always);
                // Tries again after three seconds, with no limit on the number of attempts while
                // the object lives.
                connection->Invoke("DownloadPub", 3.0f, [connection] { connection->DownloadPub(); });
            });
    }(this));
}

void WebApiConnection::OnExceptionHandle(const std::string& error) {
    // Every failed request makes the probe look again soon.
    SetRepeatTimerWithCheckInternet(1.0f);
    OnException.Invoke(error);
}

void WebApiConnection::SendPlayerState(QuendraService::PlayerState state) {
    // Offline play posts nothing; the milestone stays unreached, so it is sent once the player is online.
    if (IsOfflineModeEnabled || !PlayerData || !PlayerData->RaisePlayerState(state)) return;
    // A bare number is already valid JSON, so the state goes out as its enum value without a
    // record around it.
    PostData(std::string(Routes::UpdatePlayerState), std::to_string(static_cast<int>(state)));
}

void WebApiConnection::PingServer() {
    if (IsOfflineModeEnabled) return;
    if (!PlayerData) {
        Logger::LogError("PlayerData is null.");
        return;
    }
    QuendraService::OnlinePlayersRequest request;
    request.GameType = PlayerData->GameType;
    request.Bet = PlayerData->Bet;
    request.PlayerOnlineState = PlayerData->PlayerOnlineState;
    // Without login data the platform keeps the request's default, and the ping is sent all the
    // same.
    if (PlayerData->LoginData) request.Platform = PlayerData->LoginData->Platform;
    PostData(std::string(Routes::PingServer), Json::Write(request), [this](const ResponseResult& reply) {
        if (reply.Status == ResponseCode::Success) OnPingSuccess.Invoke();
    });
}

void WebApiConnection::SendRoomLoadTime(double loadEndUnixSeconds) {
    if (IsOfflineModeEnabled) return;
    // A start that was never set gives 0 instead of a huge time. With a start of 1000 and an end
    // of 1012.5 the body is "12.500000".
    const double seconds = mRoomLoadStart > 0.0 ? loadEndUnixSeconds - mRoomLoadStart : 0.0;
    PostData(std::string(Routes::LogRoomLoadTime), std::to_string(seconds));
}

void WebApiConnection::HandleObjectiveProgress(std::optional<QuendraService::GameType> gameType,
                                               QuendraService::ObjectiveType objective) {
    if (IsOfflineModeEnabled || !PlayerData || !PlayerData->UserData) return;
    const auto& list = PlayerData->UserData->UserObjectiveList;
    // Asks first whether the player has an objective of this kind in progress, so that events
    // which advance nothing cost no post.
    bool has = false;
    if (list)
        for (const auto& o : *list)
            has = has || (o.Type == objective && o.State == QuendraService::ObjectiveState::InProgress);
    if (!has) return;
    QuendraService::ProgressInGameObjectiveRequest request;
    request.GameType = gameType;
    request.ObjectiveType = objective;
    PostData(std::string(Routes::ProgressPlayerObjective), Json::Write(request));
}

void WebApiConnection::SetEquippedItems(const QuendraService::MatchData& matchData) {
    // Returns the first equipped cue stick, or null. The pointer leads into the user's own item
    // list, so it is valid only while that list is unchanged; it is used at once below.
    const auto equippedCue =
        [](const std::shared_ptr<QuendraService::UserData>& user) -> const QuendraService::UserItemData* {
        if (!user || !user->UserItems) return nullptr;
        for (const auto& owned : *user->UserItems)
            if (owned.Equipped && owned.ItemData &&
                owned.ItemData->ItemClass == QuendraService::ItemClassType::CueStick)
                return &owned;
        return nullptr;
    };
    if (const auto* cue = equippedCue(matchData.User)) DownloadPlayerEquippedItem(*cue);
    if (const auto* cue = equippedCue(matchData.Opponent)) DownloadOpponentEquippedItem(*cue);
}

void WebApiConnection::DownloadPlayerEquippedItem(const QuendraService::UserItemData& item) {
    if (PlayerData) DownloadEquippedItem(PlayerData->UserEquippedItemData, item);
}

void WebApiConnection::DownloadOpponentEquippedItem(const QuendraService::UserItemData& item) {
    if (PlayerData) DownloadEquippedItem(PlayerData->OpponentEquippedItemData, item);
}

void WebApiConnection::DownloadEquippedItem(std::shared_ptr<EquippedItemData>& slot,
                                            const QuendraService::UserItemData& item) {
    // A new record is made for each cue, so a model that arrives late for an earlier cue lands in
    // the old record and not on the current one.
    auto record = std::make_shared<EquippedItemData>();
    record->EquippedCueStick = item;
    // The slot is filled before the download, so the cue's data can be read at once and the model
    // follows when it comes. Offline the model may even arrive within the call below.
    slot = record;
    if (!item.ItemData || item.ItemData->ImageName.empty()) return;
    // Held weakly, so a record replaced in its slot can go away and its late model is then
    // dropped.
    std::weak_ptr<EquippedItemData> target = record;
    DownloadAssetBundle(AssetBundleCategory::CueSticks, item.ItemData->ImageName,
                        [target](const std::shared_ptr<const ObjectTemplate>& model) {
                            if (auto held = target.lock()) held->EquippedCueStickModel = model;
                        });
}

void WebApiConnection::UpdateEquippedCuestickPrefab(const std::optional<QuendraService::UserItemData>& own,
                                                    const std::optional<QuendraService::UserItemData>& opponent) {
    if (own) DownloadPlayerEquippedItem(*own);
    if (opponent) DownloadOpponentEquippedItem(*opponent);
}

void WebApiConnection::UpdateUserCurrency(std::int64_t finalChips, std::int64_t finalGold) {
    if (!PlayerData || !PlayerData->UserData) {
        Logger::LogError("UpdateUserCurrency: no user data");
        return;
    }
    // Both amounts are final balances and not changes, and both are set before the event, so
    // listeners never see only one of them updated.
    PlayerData->UserData->Chips = finalChips;
    PlayerData->UserData->Gold = finalGold;
    UserCurrencyUpdated.Invoke();
}

std::shared_ptr<QuendraService::UserData> WebApiConnection::GetRandomAIOpponent(bool botMatch) {
    const auto* user = PlayerData ? PlayerData->UserData.get() : nullptr;
    // A generated opponent needs an online game that is not a bot match, a generator and a known
    // user; in other cases the fixed opponent below is built.
    if (!IsOfflineModeEnabled && !botMatch && GenerateAIOpponent && user) {
        const auto* game = PlayerData->GameData.get();
        // The generator gets the divisions when game data has come, and none otherwise, plus the
        // player's name and rating to work from.
        AIOpponentUser = GenerateAIOpponent(game ? game->Divisions : std::nullopt, user->DisplayName, user->Elo);
        return AIOpponentUser;
    }
    // Built from fixed values alone, so it works without a login or a connection. The one cue it
    // owns comes with the game.
    auto bot = std::make_shared<QuendraService::UserData>();
    bot->UserId = "AI";
    bot->Name = Localization::Localize("ID_AI_Player_Name");
    bot->DisplayName = bot->Name;
    bot->Elo = 1000.0;
    bot->FlagShown = false;
    QuendraService::ItemTypeData type;
    type.ShopItemType = QuendraService::ShopItemType::Periodic;
    QuendraService::ItemData cue(Guid::Empty(), QuendraService::ItemClassType::CueStick, "Hardwood", "ID_Hardwood", 50,
                                 50, 40, 0, 0, "Hardwood", type, QuendraService::ItemRarityType::Undefined);
    bot->UserItems->push_back(QuendraService::UserItemData(cue, std::nullopt, 1, true, std::nullopt));
    // Kept in the member as well as returned, so both refer to the same record and a change to one
    // shows in the other.
    AIOpponentUser = bot;
    return bot;
}

} // namespace Quendra
