/*
 * Runs the start-up screen from the first status text to the lobby. Initialize subscribes to the
 * web client's login events and starts the downloads, and must come first, since the other steps
 * use the client it stores. CheckLoginPanel picks a login provider, the login panel or the offline
 * box. The event handlers then move the screen on, with message boxes whose buttons retry, quit or
 * go offline. LateUpdate watches the outcome and loads the lobby once the session is complete or
 * offline mode is on.
 */
#include "frame/localization/gui_localization_keys.h"
#include "frame/loading/loading_manager.h"

#include "frame/settings/player_pref_constants.h"

#include <ctime>
#include "frame/assets/asset_bundle.h"
#include "frame/assets/korvel_asset_manager.h"
#include "frame/loading/loading_message_box_panel.h"
#include "frame/localization/byte_reader.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/settings/quick_config.h"
#include "platform/core/random.h"
#include "platform/engine/application.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/input/input.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "records/web/language_setting.h"
#include "frame/tools/gui_extensions.h"

namespace Quendra {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;

namespace {

void Show(UI::CanvasGroup* group, bool visible) { UI::GuiExtensions::SetCanvasGroupActivity(group, visible, 0.0f); }

// The keys are translated here, when the box is built, so a box shows the language loaded at that
// moment.
std::vector<MessageBoxButtonData> Buttons(std::initializer_list<std::pair<const char*, std::function<void()>>> list) {
    std::vector<MessageBoxButtonData> out;
    for (const auto& [key, action] : list)
        out.emplace_back(Localization::Localize(key), nullptr, action, ButtonType::Blue);
    return out;
}

// "HH:mm" of a UTC date-time in the machine's time zone.
std::string LocalClock(const DateTime& utc) {
    // Ticks are 100 ns, so ten million make a second: 36,000,000,000 ticks past the epoch give
    // 3600 seconds, which is 01:00 on a machine set to UTC.
    const std::time_t seconds = static_cast<std::time_t>((utc.Ticks() - DateTime::UnixEpochTicks) / 10'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

} // namespace

// The language files' one reader, so that "\n" breaks the line in the English read here as in every other.
std::map<std::string, std::string, std::less<>> LoadingManager::ReadLanguageFile(std::string_view text) {
    return ByteReader(text).ReadDictionary();
}

void LoadingManager::ApplyLanguageBundle(const AssetBundle& bundle) {
    // A missing setting counts as 0, and a number that matches no entry leaves English.
    const int stored = SettingsStore::Shared().GetInt(PlayerPrefConstants::KEY_LANGUAGESETTINGS, 0);
    std::string language = "English";
    for (const auto& entry : JsonEnumEntries(QuendraService::LanguageSetting{}))
        if (static_cast<int>(entry.Value) == stored) language = std::string(entry.Name);
    // No English stand-in: it would replace the translation the player chose.
    const auto text = bundle.LoadAsset("Assets/Resources/Localization/" + language + ".txt");
    // Without a file for the language, or with an empty one, the current dictionary stays in use.
    if (!text) return;
    const auto entries = ReadLanguageFile(*text);
    if (!entries.empty()) Localization::SetDictionary(entries);
}

std::string LoadingManager::Localize(const std::string& key) { return Localization::Localize(key); }

// The client is kept by address and not owned; mWebComponent is the check OnDestroy makes before
// it uses that address again.
void LoadingManager::Initialize(ILoadingWebClient& webConnection, const std::string& version) {
    WebConnection = &webConnection;
    mWebComponent = Ref<Component>(dynamic_cast<Component*>(&webConnection));
    AppVersion = version;
    GuiLocalizationKeys::QUENDRA = GuiLocalizationKeys::QUENDRA_TESSAM;
    mStartTime = Time::GameTime();
    // The order matters: OnDestroy removes the handlers by index, as failed, sent, success and
    // timeout. A handler added here needs its line there and a new count in the size check.
    mTokens = {
        webConnection.LoginFailed.Add(this, [this](ResponseCode code, std::optional<LoginProviderError> error,
                                                   std::optional<DateTime> end) { OnLoginFailed(code, error, end); }),
        webConnection.LoginRequestSent.Add(this, [this] { OnLoginRequestSent(); }),
        webConnection.LoginSuccess.Add(this, [this] { OnLoginSuccess(); }),
        webConnection.LoginTimeout.Add(this, [this] { OnLoginTimeout(); })};
    if (LoadingMessageBoxPanel* box = MessageBox.Get()) box->Initialize(this, PanelType::MessageBox);
    DownloadStarterData();
    if (UI::Text* v = VersionText.Get())
        v->SetText(Localization::Format("{0}: {1}", {Localization::Localize("ID_Version"), version}));
    // The key is kept, not just the text, so the same tip can be translated again when the
    // language bundle arrives.
    mCurrentTipInfoText = "ID_LoadingTipText_" + std::to_string(Random::Shared().Range(1, 22));
    if (UI::Text* tip = TipInfoText.Get()) tip->SetText(Localization::Localize(mCurrentTipInfoText));
    SetStatus("ID_Initializing");
}

void LoadingManager::OnDestroy() {
    // The client may be destroyed before this screen, and its events must not be touched then. The
    // first test covers a screen that was never initialized.
    if (!WebConnection || !mWebComponent.Get()) return;
    RemovePermissionHandlers();
    if (mTokens.size() != 4) return;
    WebConnection->LoginFailed.Remove(mTokens[0]);
    WebConnection->LoginRequestSent.Remove(mTokens[1]);
    WebConnection->LoginSuccess.Remove(mTokens[2]);
    WebConnection->LoginTimeout.Remove(mTokens[3]);
}

// Shows a new status and restarts the dots at one. The old routine is stopped first, or two of
// them would write to the same label. On an inactive object no routine is started, and the text
// stays with its single dot.
void LoadingManager::SetStatus(const std::string& key) {
    mLoadingText = Localization::Localize(key);
    if (mDots.IsRunning()) StopCoroutine(mDots);
    if (UI::Text* t = LoadingProgressText.Get()) t->SetText(mLoadingText + ".");
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy()) mDots = StartCoroutine(DotAnimation());
}

Routine LoadingManager::DotAnimation() {
    // The count goes 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1; a text "Wait" shows as "Wait.",
    // "Wait..", "Wait...".
    for (int dots = 1;; dots = dots % 3 + 1) {
        // Under a message box the status holds still: the box is what the player reads, and dots that keep
        // changing would keep the frames at the full rate.
        const LoadingMessageBoxPanel* box = MessageBox.Get();
        UI::Text* t = LoadingProgressText.Get();
        if (t && !(box && box->IsOpen())) t->SetText(mLoadingText + std::string(static_cast<std::size_t>(dots), '.'));
        co_await Wait::Seconds(1.0f);
    }
}

void LoadingManager::DownloadStarterData() {
    WebConnection->LoadOfflineChallengeRequests();
    if (ILoadingWebClient::IsOfflineModeEnabled) return;
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    StartCoroutine(DownloadBundle("localization"));
    StartCoroutine(DownloadBundle("challengedata"));
}

// Waits for the login, then asks for one bundle by its kind. The kind is taken by value because
// the routine outlives the call that started it: a reference to the caller's temporary string
// would dangle after the first wait.
Routine LoadingManager::DownloadBundle(std::string kind) {
    co_await Wait::Until([this] { return IsLoggedIn(); });
    GameObject* web = GameObject::Find("WebConnection");
    KorvelAssetManager* assets = web ? web->GetComponent<KorvelAssetManager>() : nullptr;
    // The first of the two downloads adds the manager if it is absent; the other one finds it.
    if (!assets && web) assets = web->AddComponent<KorvelAssetManager>();
    if (!assets) co_return;
    const std::string address = WebConnection->ContentHostAddress() + kind + "/Android/" + kind;
    const char* routine = kind == "localization" ? "DownloadLocalizationAssets" : "DownloadChallengeData";
    // The bundle may arrive after this screen made way for the lobby: only the kept web client is used then.
    Ref<LoadingManager> self(this);
    // The callback holds no bare `this`: the screen is reached through `self`, and the raw client
    // pointer is used only while `webObject` is alive.
    Ref<GameObject> webObject(web);
    ILoadingWebClient* client = WebConnection;
    assets->LoadAssetBundle(address, WebConnection->AssetBundleVersion(),
                            [self, webObject, client, kind, routine](const std::shared_ptr<const AssetBundle>& bundle,
                                                                     const std::string& error) {
                                if (!bundle) {
                                    Logger::Log(std::string(routine) + " " + error);
                                    return;
                                }
                                if (kind == "localization") {
                                    ApplyLanguageBundle(*bundle);
                                    // The screen shows the downloaded texts at once.
                                    if (LoadingManager* screen = self.Get())
                                        if (UI::Text* tip = screen->TipInfoText.Get())
                                            tip->SetText(Localization::Localize(screen->mCurrentTipInfoText));
                                } else if (auto text = bundle->FirstAsset()) {
                                    if (webObject) client->SetDownloadedChallengeData(*text);
                                }
                            });
}

// Chooses how the login starts. The network comes first, then the stored login, then the login
// panel for a return from the lobby, and last a Google login. A stored login without the
// permission flag is not used: it falls through to the last two cases.
void LoadingManager::CheckLoginPanel() {
    if (ILoadingWebClient::IsOfflineModeEnabled) return;
    SettingsStore& store = SettingsStore::Shared();
    const int stored = store.GetInt(PlayerPrefConstants::VersionedLoginKey(AppVersion), -1);
    if (!WebConnection->IsNetworkReachable()) {
        ShowOfflineBox();
        return;
    }
    // Refreshes the stored flag before IsPermissionFlagSet reads it below, so a permission taken
    // away since the last start is noticed.
    if (IPermissionManager* permissions = WebConnection->GetPermissionManager())
        permissions->SetAllPermissionsGrantedPref(permissions->AreAllPermissionsGrantedNow());
    if (stored != -1 && IsPermissionFlagSet()) {
        // The low byte holds the provider: a stored 258 gives 258 & 0xff = 2. The -1 that marks a
        // missing entry must be ruled out first, as it would give 255.
        WebConnection->InitLoginProvider(static_cast<LoginProvider>(stored & 0xff));
        return;
    }
    if (ILoadingWebClient::LoadingScreenFromLobby) {
        ShowLoginPanel();
        return;
    }
    WebConnection->InitLoginProvider(LoginProvider::Google);
}

void LoadingManager::ShowOfflineBox() {
    if (LoadingMessageBoxPanel* box = MessageBox.Get())
        box->ShowMessageBox(Localize("ID_NoConnectionTitle"), Localize("ID_NoConnectionDescription"),
                            Buttons({{"ID_Exit", [this] { WebConnection->RealApplicationQuit(); }},
                                     {"ID_PlayOffline", [this] { PlayOffline(); }}}),
                            [this] { PlayOffline(); });
}

// The flag alone leads to the lobby: LateUpdate treats offline mode as ready, whatever the login
// state is.
void LoadingManager::PlayOffline() {
    ILoadingWebClient::IsOfflineModeEnabled = true;
    SetStatus("ID_LoadingTitle");
}

// Closes an open box and shows the login choice, unless a provider name was stored for linking an
// account; then it goes back to the loading view and sends the link request at once.
void LoadingManager::ShowLoginPanel() {
    if (GameObject* google = GoogleButton.Get()) google->SetActive(true);
    if (LoadingMessageBoxPanel* box = MessageBox.Get(); box && box->IsOpen()) box->HidePanel();
    Show(MainCanvasGroup.Get(), false);
    SettingsStore& store = SettingsStore::Shared();
    const std::string link = store.GetString(PlayerPrefConstants::PREFS_LINK_ACCOUNT_PROVIDER);
    if (link.empty()) {
        Show(LoginCanvasGroup.Get(), true);
        return;
    }
    // Deleted before the request goes out, so a failed link is not tried again on the next visit.
    store.DeleteKey(PlayerPrefConstants::PREFS_LINK_ACCOUNT_PROVIDER);
    for (const auto& entry : JsonEnumEntries(LoginProvider{}))
        if (entry.Name == link) {
            ShowLoadingPanel();
            WebConnection->BeginLoginTimer();
            WebConnection->SendLoginRequest(entry.Value, true);
            return;
        }
    Logger::LogError("LinkAccountProvider names no provider: " + link);
    Show(LoginCanvasGroup.Get(), true);
}

void LoadingManager::ShowLoadingPanel() {
    if (UI::Slider* bar = LoadingProgressBar.Get()) bar->GetGameObject()->SetActive(false);
    SetStatus("ID_Initializing");
    Show(MainCanvasGroup.Get(), true);
    Show(LoginCanvasGroup.Get(), false);
}

// The three login buttons work alike. While the permission flag is unset the press is only
// remembered, and it runs again from the top once the permissions are accepted, so
// LoginButtonPressed is not called for a press that is still waiting.
void LoadingManager::OnGoogleButtonClicked() {
    if (WaitForPermissions(&LoadingManager::OnGoogleButtonClicked)) return;
    if (LoginButtonPressed) LoginButtonPressed(LoginProvider::Google);
    ShowLoadingPanel();
    WebConnection->InitLoginProvider(LoginProvider::Google);
}

void LoadingManager::OnGuestButtonClicked() {
    if (WaitForPermissions(&LoadingManager::OnGuestButtonClicked)) return;
    if (LoginButtonPressed) LoginButtonPressed(LoginProvider::Guest);
    ShowLoadingPanel();
    WebConnection->InitLoginProvider(LoginProvider::Guest);
}

void LoadingManager::OnFacebookButtonClicked() {
    if (WaitForPermissions(&LoadingManager::OnFacebookButtonClicked)) return;
    if (LoginButtonPressed) LoginButtonPressed(LoginProvider::Facebook);
    ShowLoadingPanel();
    WebConnection->InitLoginProvider(LoginProvider::Facebook);
}

bool LoadingManager::IsPermissionFlagSet() const {
    // A client made without a permission manager asks for none.
    IPermissionManager* permissions = WebConnection->GetPermissionManager();
    return !permissions || permissions->IsAllPermissionsGrantedPref();
}

// True means the caller must return: the press was put off and the permissions were requested.
// PermissionManager_OnAllPermissionAccepted runs it again later.
bool LoadingManager::WaitForPermissions(void (LoadingManager::*button)()) {
    if (IsPermissionFlagSet()) return false;
    // Not null here: without a manager IsPermissionFlagSet has already answered true.
    IPermissionManager* permissions = WebConnection->GetPermissionManager();
    mLastButtonAction = [this, button] { (this->*button)(); };
    // One pair of handlers however often the buttons are pressed while the platform's dialog is open.
    RemovePermissionHandlers();
    permissions->OnNeverAskAgainSetted.Add(this, &LoadingManager::PermissionManager_OnNeverAskAgainSetted);
    permissions->OnAllPermissionAccepted.Add(this, &LoadingManager::PermissionManager_OnAllPermissionAccepted);
    permissions->RequestPermissions();
    return true;
}

void LoadingManager::RemovePermissionHandlers() {
    IPermissionManager* permissions = WebConnection->GetPermissionManager();
    if (!permissions) return;
    permissions->OnNeverAskAgainSetted.RemoveAllOf(this);
    permissions->OnAllPermissionAccepted.RemoveAllOf(this);
}

void LoadingManager::PermissionManager_OnAllPermissionAccepted() {
    // Both handlers go: the other one would otherwise answer the next press's request as well.
    RemovePermissionHandlers();
    // Moved to a local and cleared before the call, because the repeated press may find the flag
    // still unset and store a new action, which clearing afterwards would erase.
    const auto action = std::move(mLastButtonAction);
    mLastButtonAction = nullptr;
    if (action) action();
}

void LoadingManager::PermissionManager_OnNeverAskAgainSetted() {
    // The remembered press is not run from here. After a visit to the settings the player has to
    // press a button again, which asks anew if the flag is still unset.
    RemovePermissionHandlers();
    if (LoadingMessageBoxPanel* box = MessageBox.Get())
        box->ShowMessageBox(Localize("ID_Warning"), Localize("ID_PermissionErrorDescription"),
                            Buttons({{"ID_OpenSettings", [this] {
                                          if (IPermissionManager* permissions = WebConnection->GetPermissionManager())
                                              permissions->GoToAndroidAppSettings();
                                      }}}));
}

void LoadingManager::RetryBackendLogin() {
    WebConnection->SendLoginRequest(WebConnection->LoginProviderInUse(), false);
}

void LoadingManager::RestartGame() {
    // The page is opened first, while the application still runs; nothing here starts the game
    // again.
    WebConnection->OpenStorePage();
    WebConnection->RealApplicationQuit();
}

void LoadingManager::OnLoginRequestSent() { SetStatus("ID_ConnectingToServer"); }

void LoadingManager::OnLoginSuccess() {
    // The dots must stop as the text is emptied, or their next step would write to the label
    // again.
    if (mDots.IsRunning()) StopCoroutine(mDots);
    mLoadingText.clear();
    if (UI::Text* t = LoadingProgressText.Get()) t->SetText("");
    if (UI::Slider* bar = LoadingProgressBar.Get()) bar->GetGameObject()->SetActive(true);
    WebConnection->SaveLoginProviderToPrefs(WebConnection->LoginProviderInUse());
    WebConnection->SaveUserData();
    // LateUpdate holds the lobby back until this queue is resolved.
    WebConnection->BeginUnresolvedHttpRequestQueue();
}

void LoadingManager::OnLoginTimeout() {
    if (UI::Text* t = LoadingProgressText.Get()) t->SetText(Localize("ID_LoginFailed"));
    // Otherwise the next step of the dots would replace the failure text with the old status.
    if (mDots.IsRunning()) StopCoroutine(mDots);
    mRetryCallback = [this] {
        if (!WebConnection->RetryGamesServiceSignIn("RestartAuthentication")) RetryBackendLogin();
    };
    if (LoadingMessageBoxPanel* box = MessageBox.Get())
        box->ShowMessageBox(Localize("ID_LoginFailed"), Localize("ID_LoginFailedDescription"),
                            Buttons({{"ID_Ok", [this] { MessageBoxOnOkClicked(); }}}),
                            [this] { MessageBoxOnOkClicked(); });
}

// Runs the retry that the last failure chose, or returns to the login panel if it chose none. The
// timer starts again in both cases, so an attempt that gets no answer can end in OnLoginTimeout
// once more.
void LoadingManager::MessageBoxOnOkClicked() {
    if (mRetryCallback) mRetryCallback();
    else ShowLoginPanel();
    WebConnection->BeginLoginTimer();
}

// The order of the tests decides. Maintenance and an outdated client are answered first, whatever
// the provider; otherwise a Google or Apple login would move on to guest and the player would not
// be told.
void LoadingManager::OnLoginFailed(ResponseCode code, std::optional<LoginProviderError> error,
                                   std::optional<DateTime> end) {
    LoadingMessageBoxPanel* box = MessageBox.Get();
    if (code == ResponseCode::BackendMaintenance) {
        const std::string until = LocalClock(end.value_or(DateTime()));
        if (box)
            box->ShowMessageBox(Localize("ID_BackendMaintenanceHeader"),
                                Localization::Format(Localize("ID_BackendMaintenanceContent"), {until}),
                                Buttons({{"ID_Ok", [this] { WebConnection->RealApplicationQuit(); }}}),
                                [this] { ShowLoginPanel(); });
        return;
    }
    if (code == ResponseCode::ClientOutDated) {
        if (box)
            box->ShowMessageBox(Localize("ID_WrongClientVersion"), Localize("ID_WrongClientVersionUpdate"),
                                Buttons({{"ID_Ok", [this] { RestartGame(); }}}), [this] { ShowLoginPanel(); });
        return;
    }
    // The guest login does not fall back to itself: Google fails, Guest is tried, and if Guest
    // fails too the code goes on to the boxes below.
    const LoginProvider provider = WebConnection->LoginProviderInUse();
    if (provider == LoginProvider::Google || provider == LoginProvider::Apple) {
        // A failed games-service login falls back to a guest login.
        WebConnection->InitLoginProvider(LoginProvider::Guest);
        return;
    }
    if (UI::Text* t = LoadingProgressText.Get()) t->SetText(Localize("ID_LoginFailed"));
    if (mDots.IsRunning()) StopCoroutine(mDots);
    // A retry left by an earlier timeout would otherwise run on Ok; with none set, Ok leads to the
    // login panel.
    mRetryCallback = nullptr;
    Logger::Log(std::string("ProviderError: ") + (error ? LoginProviderErrorName(*error) : "NULL"));
    Logger::Log(std::string("WebConnection.IsOffline: ") + (WebConnection->IsNetworkLost() ? "True" : "False"));
    // An empty `error` compares unequal to any value, so a failure without a provider error goes
    // on to the general box.
    if (error == LoginProviderError::FacebookLoginCanceled) {
        ShowLoginPanel();
        return;
    }
    if (!box) return;
    if (error == LoginProviderError::GameCenterFailed || error == LoginProviderError::GameCenterCancelled) {
        const std::string title =
            error == LoginProviderError::GameCenterFailed ? "ID_GCLoginFailed" : "ID_GCLoginCancelled";
        box->ShowMessageBox(Localize(title), Localize("ID_GCLoginFailedDescription"),
                            Buttons({{"ID_Ok",
                                      [this, error, title] {
                                          LoginFailManagement(error, Localize("ID_GCLoginFailedDescription"),
                                                              Localize(title));
                                      }},
                                     {"ID_PlayOffline", [this] { PlayOffline(); }}}),
                            [this] { ShowLoginPanel(); });
        return;
    }
    // A stored login offers offline play as the second button; without one the second button
    // retries the login.
    const bool stored = SettingsStore::Shared().GetInt(PlayerPrefConstants::VersionedLoginKey(AppVersion), -1) != -1;
    const std::string title = Localize("ID_LoginFailed");
    const std::string description = Localize("ID_LoginFailedDescription");
    // Ok does not retry yet: it opens a second box, which names the error and has the retry behind
    // its own Ok. The texts are captured by value, as the press comes after this method has
    // returned.
    auto ok = std::make_pair("ID_Ok", std::function<void()>([this, error, title, description] {
                                 LoginFailManagement(error, description, title);
                             }));
    box->ShowMessageBox(title, description,
                        stored ? Buttons({ok, {"ID_PlayOffline", [this] { PlayOffline(); }}})
                               : Buttons({ok, {"ID_Retry", [this] { RetryBackendLogin(); }}}),
                        [this] { MessageBoxOnOkClicked(); });
}

// Picks the retry and the error word for the second box. No error value repeats the backend login,
// the two Google errors each repeat their own sign-in step, and any other error sets no retry, so
// Ok leads to the login panel. The word is joined to the description as it is: "Failed: " without
// an error value gives "Failed: PoolServiceError".
void LoadingManager::LoginFailManagement(std::optional<LoginProviderError> error, const std::string& description,
                                         const std::string& title) {
    std::string word = "PoolServiceError";
    mRetryCallback = nullptr;
    if (!error) {
        mRetryCallback = [this] { RetryBackendLogin(); };
    } else if (*error == LoginProviderError::GoogleAuthenticationFailed) {
        mRetryCallback = [this] { WebConnection->RetryGamesServiceSignIn("BeginAuthentication"); };
        word = "GoogleAuthenticationFailed";
    } else if (*error == LoginProviderError::GoogleCommonStatusCodeError) {
        mRetryCallback = [this] { WebConnection->RetryGamesServiceSignIn("GetServerAuthCode"); };
        word = "GoogleCommonStatusCodeError";
    } else {
        word = LoginProviderErrorName(*error);
    }
    LoadingMessageBoxPanel* box = MessageBox.Get();
    if (!box) return;
    // While the network is lost the retry chosen above is not offered, only offline play.
    if (WebConnection->IsNetworkLost()) {
        box->ShowMessageBox(Localize("ID_NoConnectionTitle"), Localize("ID_NoConnectionDescription"),
                            Buttons({{"ID_PlayOffline", [this] { PlayOffline(); }}}), [this] { PlayOffline(); });
        return;
    }
    box->ShowMessageBox(
        title, description + word,
        Buttons({{"ID_PlayOffline", [this] { PlayOffline(); }}, {"ID_Ok", [this] { MessageBoxOnOkClicked(); }}}),
        [this] { MessageBoxOnOkClicked(); });
}

// After the frame's routines, which hand over the web replies: the lobby load starts in the frame the
// game data arrived in, not one frame later.
void LoadingManager::LateUpdate() {
    const bool ready = (IsLoggedIn() && IsGameDataReceived() && WebConnection->AreHttpRequestsResolved()) ||
                       ILoadingWebClient::IsOfflineModeEnabled;
    // mLoadingLevel keeps the load from starting again every frame; while the scene cannot be
    // loaded yet, the test repeats each frame.
    if (ready && !mLoadingLevel && SceneManager::CanLoadScene(LobbySceneName)) {
        WebConnection->SetLoadingTime(Time::GameTime() - mStartTime);
        mLoadingLevelAsync = SceneManager::LoadSceneAsync(LobbySceneName);
        mLoadingLevel = true;
    }
    if (mLoadingLevelAsync)
        if (UI::Slider* bar = LoadingProgressBar.Get()) bar->SetValue(mLoadingLevelAsync->Progress());
    if (Input::GetKeyDown(KeyCode::Escape)) {
        LoadingMessageBoxPanel* box = MessageBox.Get();
        // Escape closes an open box, but not while the network is lost: then, as with no open box,
        // the quit question appears, and its Cancel goes back through CheckLoginPanel.
        if (box && box->IsOpen() && !WebConnection->IsNetworkLost()) {
            box->HidePanel();
        } else if (box) {
            box->ShowMessageBox(Localize("ID_Exit"), Localize("ID_ConfirmQuitQuendra"),
                                Buttons({{"ID_Exit", [this] { WebConnection->RealApplicationQuit(); }},
                                         {"ID_Cancel", [this] { CheckLoginPanel(); }}}));
        }
    }
}

} // namespace Quendra
