#pragma once
#include <functional>
#include <map>
#include <string_view>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "frame/loading/i_loading_web_client.h"
#include "frame/panels/i_loading_panel_host.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

class AssetBundle;

class AsyncOperation;
class LoadingMessageBoxPanel;
namespace UI {
class CanvasGroup;
class Slider;
class Text;
} // namespace UI

// The start-up screen: version and tip, the two starter downloads (language and challenge bundles from
// the content host), the login choice, a message box for every login failure, and the load of the
// scene "Lobby" once the player is logged in, the game data arrived and the offline queue was sent (at
// once when the player plays offline). Main thread only.
class LoadingManager : public KorvelBehaviour, public ILoadingPanelHost {
public:
    Ref<UI::CanvasGroup> MainCanvasGroup;
    Ref<UI::CanvasGroup> LoginCanvasGroup;
    Ref<LoadingMessageBoxPanel> MessageBox;
    Ref<UI::Text> LoadingProgressText;
    Ref<UI::Text> TipInfoText;
    Ref<UI::Text> VersionText;
    Ref<UI::Slider> LoadingProgressBar;
    Ref<GameObject> GoogleButton;

    ILoadingWebClient* WebConnection = nullptr;
    // Where the next stage goes once the conditions hold; the scene "Lobby" by default.
    std::string LobbySceneName = "Lobby";
    // Reads a text file of the version resource ("Version"); given by the web client.
    std::string AppVersion;

    // Set-up, from the web client's start.
    void Initialize(ILoadingWebClient& webConnection, const std::string& version);
    void CheckLoginPanel();
    void ShowLoginPanel();
    void ShowLoadingPanel();
    void PlayOffline();
    void RetryBackendLogin();
    void RestartGame();
    // Told of each login button pressed, for the analytics; none: nobody.
    std::function<void(QuendraService::LoginProvider)> LoginButtonPressed;
    void OnGoogleButtonClicked();
    void OnGuestButtonClicked();
    void OnFacebookButtonClicked();
    bool IsLoggedIn() const { return WebConnection && WebConnection->IsLoggedIn(); }
    bool IsGameDataReceived() const { return WebConnection && WebConnection->IsGameDataReceived(); }
    bool LobbyLoadStarted() const { return mLoadingLevel; }
    // The status line's text without its dots.
    const std::string& StatusText() const { return mLoadingText; }

    // The entries of a language file: lines of key = text, "//" comments, "\n" a line break.
    static std::map<std::string, std::string, std::less<>> ReadLanguageFile(std::string_view text);
    // Takes the stored language's file of a downloaded language bundle ("Assets/Resources/Localization/<Language>.txt");
    // a bundle without that language leaves the shipped translation showing.
    static void ApplyLanguageBundle(const AssetBundle& bundle);

    // ILoadingPanelHost.
    WebApiConnection* GetWebConnection() override { return nullptr; }
    void PlaySound(SoundType, bool) override {}
    void SendAnalyticsEvent(const std::string&, const std::string&, const std::string&, int64_t) override {}
    std::string Localize(const std::string& key) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnLoginRequestSent();
    void OnLoginSuccess();
    void OnLoginTimeout();
    void OnLoginFailed(QuendraService::ResponseCode code, std::optional<LoginProviderError> error,
                       std::optional<DateTime> end);
    void LoginFailManagement(std::optional<LoginProviderError> error, const std::string& description,
                             const std::string& title);
    void MessageBoxOnOkClicked();
    // A login button pressed before the permissions were accepted: asks for them and answers true.
    bool WaitForPermissions(void (LoadingManager::*button)());
    void PermissionManager_OnAllPermissionAccepted();
    void PermissionManager_OnNeverAskAgainSetted();
    void RemovePermissionHandlers();
    bool IsPermissionFlagSet() const;
    void ShowOfflineBox();
    void SetStatus(const std::string& key);
    void DownloadStarterData();
    Routine DownloadBundle(std::string kind);
    Routine DotAnimation();

    std::function<void()> mRetryCallback;
    // The login button that waits for the permissions.
    std::function<void()> mLastButtonAction;
    std::shared_ptr<AsyncOperation> mLoadingLevelAsync;
    bool mLoadingLevel = false;
    std::string mLoadingText;
    std::string mCurrentTipInfoText;
    Coroutine mDots{};
    std::vector<std::uint64_t> mTokens;
    // The web client as an object, to know whether it still exists.
    Ref<Component> mWebComponent;
    float mStartTime = 0.0f;
};

} // namespace Quendra
