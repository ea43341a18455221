#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frame/audio/sound_type.h"
#include "frame/panels/korvel_panel.h"
#include "frame/settings/settings_item_tag.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"

namespace Quendra {

class GamePadAdapter;
class KorvelButton;
class KorvelSlider;
class KorvelTabManager;
class LanguageDropdown;
class LayoutGroupScroller;
class MessageBoxPanel;
class SettingsManager;
namespace UI {
class Image;
class Selectable;
class Text;
class Toggle;
} // namespace UI

// The lobby page of the stored settings: graphics quality, sound, the two sensitivities, the aiming
// aids, the flag switch and the language, and the player's ids and the version (each can be copied).
// Every change is stored at once (a slider's when it is let go) and applied to what runs. The account
// tab also logs out, switches to offline play and opens the product's outside pages.
class SettingsPanel : public KorvelPanel {
public:
    SettingsPanel() = default;
    SettingsPanel(const SettingsPanel& other) : KorvelPanel(other) {}

    Ref<KorvelTabManager> TabManager;
    // The rows in display order.
    std::vector<Ref<SettingsItemTag>> TaggedSettingsItems;
    Ref<KorvelSlider> CameraSensitivitySlider;
    Ref<KorvelSlider> MusicVolumeSlider;
    Ref<KorvelSlider> PreciseAimSensitivitySlider;
    Ref<Quendra::LanguageDropdown> LanguageDropdown;
    Ref<UI::Text> VersionText;
    Ref<UI::Text> MusicVolumeValue;
    Ref<UI::Text> PlayerIDValueText;
    Ref<UI::Text> DeviceIDValueText;
    Ref<UI::Text> CameraSensitivityText;
    Ref<UI::Text> PreciseAimSensitivityText;
    // The current language's name on the language button.
    Ref<UI::Text> LanguageButtonText;
    Ref<UI::Toggle> MasterSoundToggle;
    Ref<UI::Toggle> SoundToggle;
    Ref<UI::Toggle> ShowFlagToggle;
    Ref<UI::Toggle> PowerBarToggle;
    Ref<UI::Toggle> AutoCloseSpinToggle;
    Ref<UI::Toggle> LowGraphicQualityToggle;
    Ref<UI::Toggle> MediumGraphicQualityToggle;
    Ref<UI::Toggle> HighGraphicQualityToggle;
    Ref<UI::Toggle> SpecialSoundEffectsToggle;
    Ref<LayoutGroupScroller> SettingsTabScroller;
    SpritePtr HighlightedSprite;
    SpritePtr NormalSprite;
    Ref<KorvelButton> LanguageButton;
    Ref<UI::Selectable> TopBarDefaultSelectable;
    Ref<UI::Selectable> DefaultSelectableSettingsTab;

    Ref<SettingsManager> Settings;
    // What the page shows of the player and the build; empty when not known (offline). The device id
    // is the platform's.
    std::function<std::string()> UserId;
    std::string Version;
    // The product's outside pages, from the configuration; an empty one opens nothing.
    struct OutsideLinks {
        std::string Youtube, Facebook, Instagram, Website, Contact;
    };
    OutsideLinks Links;
    // The lobby's message box, for the offline question.
    Ref<MessageBoxPanel> MessageBox;
    // Ends the session and returns to the login; goes offline (the lobby's). Empty where there is no session.
    std::function<void()> LogOut;
    std::function<void()> GoOffline;
    // The profile's flag-shown switch and the post that changes it on the game server (empty offline).
    std::function<bool()> GetFlagShown;
    std::function<void(bool)> SetFlagShown;
    // The account rows: a signed-in provider's log-out, or a guest's link to the social network. Rows are
    // only switched on; the scene hides them at first.
    Ref<GameObject> GoogleRow, FacebookRow;
    Ref<UI::Text> GoogleButtonText, FacebookButtonText;
    struct AccountRows {
        bool GoogleSignedIn = false;
        bool FacebookLoggedIn = false;
        bool Guest = false;
    };
    // Who is signed in (empty offline), and the lobby's log-out or link of a provider (true: the games service).
    std::function<AccountRows()> AccountState;
    std::function<void(bool gamesService)> AccountAction;
    void UpdateAccountRows();

    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // The match's form: no lobby host; the page opens over the match's interface.
    void InitializeInMatch();
    void ShowPanel() override;
    void HidePanel() override;
    void OnHide() override;
    void OnVisibilityChanged(bool visibility) override;
    void OnShownForFirstTime() override;

    void OnChangeLanguageButton();
    void OnLogoutButtonClicked();
    // Asks whether to play offline: yes goes offline, no goes back.
    void OnPlayOfflineButtonClicked();
    void OnYoutubeButtonClicked();
    void OnFacebookButtonClicked();
    void OnInstagramButtonClicked();
    void OnWebsiteButtonClicked();
    void OnContactButtonClicked();
    // Put the user id, the version or the device id on the clipboard.
    void CopyPlayerIDButton();
    void CopyVersionButton();
    void CopyDeviceIDButton();
    // Row highlight: the row's picture takes HighlightedSprite and the page scrolls to it.
    void OnSelectableSelected(int id, int realId);
    void OnSelectableDeSelected(int realId);
    // Puts the current language's name on the language button.
    void UpdateLanguageButton(int languageSetting);
    // Posts the flag switch when it ended up changed.
    void UpdateFlagShown();

    int ActiveSelectableItems() const { return mActiveSelectableItems; }

protected:
    void OnDestroy() override;

private:
    void ReadSettings();
    void SubscribeListeners();
    void RemoveListeners();
    void SetNavigationSettings();
    ILobbyPanelHost* Lobby() const { return mLobbyManager; }
    void Sound(SoundType sound);
    void OpenLink(SoundType sound, const std::string& url);
    void Copy(const std::string& text);

    SettingsTag mTag = SettingsTag::Android;
    bool mInitialShowFlagValue = false;
    int mActiveSelectableItems = 0;
    bool mIsFirstTime = false;
    bool mIsShowFlagChanged = true;
    bool mWasShown = false;
    Ref<GamePadAdapter> mGamePadAdapter;
    int mActiveSelectable = -1;
    std::vector<Ref<UI::Image>> mRowImages;
    // (event, token) pairs of the control listeners, removed on hide.
    std::vector<std::function<void()>> mUnsubscribe;
};

} // namespace Quendra
