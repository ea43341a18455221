#pragma once
#include <functional>
#include <map>

#include "frame/core/korvel_behaviour.h"
#include "frame/panels/panel_type.h"
#include "lobby/i_offline_mode_view.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace QuendraService {
struct DivisionData;
}

namespace Quendra {

class KorvelButton;
class LobbyManager;
class UIAnimation;
namespace UI {
class Animator;
class CanvasGroup;
class Image;
class RawImage;
class Slider;
class Text;
} // namespace UI

// The switchable button at the bar's left.
enum class TopBarButtons { None = -1, Back = 0, Reconnect = 1 };

// The strip across the top of the lobby: the player's picture, name, level with its progress, division and
// Elo, the season-pass rank with the stars of the current rank, the wallet, the back button (or, offline,
// the reconnect button) while a page is stacked over the main panel, and the chip page's rewarded-video
// button. Refreshed by the lobby controller. Main thread.
class TopBar : public KorvelBehaviour, public IOfflineModeView {
public:
    static constexpr const char* TRIGGER_SHOW_BUTTON = "ShowBackButton";
    static constexpr const char* TRIGGER_HIDE_BUTTON = "HideBackButton";
    static constexpr int SHOW_HIDE_ANIM_FRAME_COUNT = 20;
    // The size the lobby asks the profile picture in.
    static constexpr int PROFILE_PICTURE_SIZE = 160;

    TopBar() = default;
    TopBar(const TopBar& other) : KorvelBehaviour(other) {}

    Ref<KorvelButton> ProfileButton;
    Ref<KorvelButton> BuyChipButton;
    Ref<KorvelButton> BuyGoldButton;
    Ref<KorvelButton> BackButton;
    Ref<KorvelButton> ReconnectButton;
    // The ticket counter, shown by the challenge pages.
    Ref<GameObject> ContainerTitcket;
    Ref<UI::Image> DivisionImage;
    Ref<UI::Text> EloText, EloNoText;
    // The stars of the current season-pass rank, 0 to 9.
    Ref<UI::Slider> StarSlider;
    Ref<UI::Text> NameText;
    Ref<UI::Text> ChipText;
    Ref<UI::Text> GoldText;
    Ref<UI::Text> LevelText;
    Ref<UI::Text> TicketText;
    // Filled by the progress to the next level.
    Ref<UI::Image> XpImage;
    Ref<UI::RawImage> ProfileImage;
    TexturePtr DefaultProfileImage;
    Ref<UI::CanvasGroup> TopBarCanvasGroup;
    Ref<UI::Text> SeasonRankText, SeasonRankNoText;
    // The chip page's rewarded video: the button is the shine's object, the shine turns while it shows.
    Ref<KorvelButton> VideoRewardButton;
    Ref<UIAnimation> VideoShineRotateAnimation;
    // The emblems live above the lobby: the scene gives the emblem of the division an Elo falls in.
    std::function<SpritePtr(double elo, const QuendraService::DivisionData* own)> DivisionEmblem;
    // Opens a shop page (the chip or the gold panel) as a page of its own; set by the scene.
    std::function<void(PanelType)> OpenShopPage;

    // Binds the buttons and writes the fixed labels.
    void Initialize(LobbyManager* lobbyManager);
    // Fills the bar from the session model; offline only the Elo and the rank, from the stored profile.
    void UpdateData();
    // Asks for the player's picture (160 by 160) into the bar.
    void LoadProfilePicture();
    // Shows a downloaded picture while the picture element is on screen; a late one is dropped.
    void UpdateProfileTexture(const TexturePtr& texture);
    // The offline look: the bar dimmed and closed to input, the reconnect button, the stored profile.
    void SetOfflineMode();
    void ActivateOfflineModeUI() override { SetOfflineMode(); }
    // visible: the back button; otherwise the reconnect button offline, else neither.
    void SetBackButtonVisibility(bool visible, bool offline);
    void ShowButton(TopBarButtons button);
    void HideButton();
    TopBarButtons CurrentButton() const { return mCurrentButton; }
    // Shows or hides the ticket counter, filled from the session's tickets.
    void ShowHideTicketText(bool isActive);
    // Shows (the ticket counter makes way for it) or hides the video button and turns its shine.
    void ShowHideVideoRewardButton(bool isActive);
    void HideVideoRewardButton();
    bool IsVideoRewardButtonShown() const;

    void OnBackButtonClicked();
    void OnProfileButtonClicked();
    void OnChipButtonClicked();
    void OnGoldButtonClicked();
    void OnReconnectButtonClicked();
    void OnVideoRewardButtonClicked();

protected:
    void OnDisable() override;

private:
    void SetLabels();
    void StopFades();
    Routine Fade(UI::CanvasGroup* group, bool fadeIn, std::function<void()> end);
    UI::CanvasGroup* GroupOf(TopBarButtons button) const;
    GameObject* ObjectOf(TopBarButtons button) const;
    void FireTrigger(const char* trigger);

    LobbyManager* mLobbyManager = nullptr;
    UI::Animator* mAnimator = nullptr;
    TopBarButtons mCurrentButton = TopBarButtons::None;
    std::map<TopBarButtons, Ref<KorvelButton>> mButtons;
    bool mFadeInRunning = false;
    bool mFadeOutRunning = false;
    bool mIsTicketActive = false;
    Coroutine mFadeIn;
    Coroutine mFadeOut;
};

} // namespace Quendra
