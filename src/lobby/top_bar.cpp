/*
 * Fills the lobby's top strip from the player's data and runs the one slot shared by the back and
 * reconnect buttons. Initialize must come first, since it fills the button map that the slot's
 * methods look up and then chooses the online or offline start. ShowButton and HideButton fade the
 * slot's button through the Fade coroutine, with mCurrentButton and the two running flags as
 * shared state. StopFades brings a cut fade to its final state, so that the next change starts
 * from a settled slot. The click handlers pass the work on to the lobby or to the shop callback.
 */
#include "lobby/top_bar.h"

#include <cmath>
#include <limits>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/settings/player_pref_constants.h"
#include "frame/widgets/ui_animation.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

void SetActive(const Ref<KorvelButton>& button, bool active) {
    if (KorvelButton* b = button.Get()) b->GetGameObject()->SetActive(active);
}

void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}

// The Elo cut toward zero to a 32-bit integer, as the bar and the search popup show it.
std::string EloDigits(double elo) {
    // Infinity and NaN have no integer value, and converting them would be undefined.
    if (!std::isfinite(elo)) return "0";
    const double cut = std::trunc(elo);
    const double low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
    // The clamp comes before the cast because casting a double outside the 32-bit range is
    // undefined. For example 1234.9 gives "1234", -0.5 gives "0" and 3000000000 gives
    // "2147483647".
    return std::to_string(static_cast<std::int32_t>(cut < low ? low : cut > high ? high : cut));
}

} // namespace

// Keeps the lobby pointer that every click handler checks; until this has run, a click does
// nothing.
void TopBar::Initialize(LobbyManager* lobbyManager) {
    mLobbyManager = lobbyManager;
    mAnimator = GetGameObject()->GetComponent<UI::Animator>();
    mFadeInRunning = mFadeOutRunning = false;
    mCurrentButton = TopBarButtons::None;
    // Only the two buttons that share the slot belong in the map. Both start hidden, which matches
    // the current button being None.
    mButtons = {{TopBarButtons::Back, BackButton}, {TopBarButtons::Reconnect, ReconnectButton}};
    for (const auto& [kind, button] : mButtons) SetActive(button, false);
    const std::pair<Ref<KorvelButton>, void (TopBar::*)()> clicks[] = {
        {BackButton, &TopBar::OnBackButtonClicked},       {ReconnectButton, &TopBar::OnReconnectButtonClicked},
        {ProfileButton, &TopBar::OnProfileButtonClicked}, {BuyChipButton, &TopBar::OnChipButtonClicked},
        {BuyGoldButton, &TopBar::OnGoldButtonClicked},    {VideoRewardButton, &TopBar::OnVideoRewardButtonClicked}};
    for (const auto& [button, click] : clicks)
        if (KorvelButton* b = button.Get()) b->OnClick.Add(this, click);
    SetLabels();
    Localization::OnLocalizeChanged().Add(this, &TopBar::SetLabels);
    // Must stay after the map is filled, because the offline look shows the reconnect button
    // through it.
    if (WebApiConnection::IsOfflineModeEnabled) SetOfflineMode();
    else UpdateData();
}

// The fixed labels, again at each language switch.
void TopBar::SetLabels() {
    SetText(SeasonRankText, Localization::Localize("ID_Season", GuiLocalizeCaseType::AllUpper) + " " +
                                Localization::Localize("ID_KorvelPassRank", GuiLocalizeCaseType::AllUpper));
    SetText(EloText, Localization::Localize("ID_Elo", GuiLocalizeCaseType::AllUpper) + ":");
}

// Fills the bar in one pass and can be called at any time: a missing lobby, connection or player
// simply leaves no user. Each text or image that the scene has not set is skipped.
void TopBar::UpdateData() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    const PlayerData* player = web ? web->PlayerData.get() : nullptr;
    const QuendraService::UserData* user = player ? player->UserData.get() : nullptr;
    // Offline the bar shows the profile stored by the last login; without one, blanks and an empty wallet.
    if (WebApiConnection::IsOfflineModeEnabled &&
        !(user && SettingsStore::Shared().HasKey(PlayerPrefConstants::PREFS_USER_DATA))) {
        SetText(EloNoText, " ");
        SetText(SeasonRankNoText, " ");
        SetText(NameText, Localization::Localize("ID_Player"));
        SetText(ChipText, "0");
        SetText(GoldText, "0");
        return;
    }
    // Online without a user yet, the bar keeps what it last showed.
    if (!user) return;
    float progress = 0;
    std::int32_t nextLevelXp = 0;
    // One call gives the level and, through its reference arguments, the progress that fills the
    // XP image below.
    const std::int32_t level = user->GetLevel(progress, nextLevelXp);
    SetText(TicketText, std::to_string(user->GetUserTicketCount()));
    if (UI::Image* image = DivisionImage.Get(); image && DivisionEmblem) {
        image->SetSprite(DivisionEmblem(user->Elo, nullptr));
        // Without an emblem for this Elo the image is switched off; a later update with an emblem
        // switches it on again.
        image->SetEnabled(image->GetSprite() != nullptr);
    }
    SetText(EloNoText, EloDigits(user->Elo));
    SetText(ChipText, std::to_string(user->Chips));
    SetText(GoldText, std::to_string(user->Gold));
    SetText(LevelText, std::to_string(level));
    // The display name wins, and the plain name stands in when it is empty.
    SetText(NameText, user->DisplayName.empty() ? user->Name : user->DisplayName);
    if (UI::Slider* slider = StarSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(player->Star()));
    SetText(SeasonRankNoText, std::to_string(player->Rank()));
    if (UI::Image* xp = XpImage.Get()) xp->SetFillAmount(progress);
}

void TopBar::LoadProfilePicture() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    const QuendraService::UserData* user = web && web->PlayerData ? web->PlayerData->UserData.get() : nullptr;
    // Without a connection nothing is requested and the picture stays as it is. Without a user the
    // request still goes out, with empty picture and account fields.
    if (!web) return;
    // The default picture goes in only while the element has none, so a refresh does not replace
    // the player's picture while the new one loads.
    if (UI::RawImage* image = ProfileImage.Get(); image && !image->GetTexture() && DefaultProfileImage)
        image->SetTexture(DefaultProfileImage);
    // The download may finish after the bar is gone, so the callback holds a Ref and checks it
    // instead of using this.
    Ref<TopBar> self(this);
    web->DownloadProfileTexture(
        [self](const TexturePtr& texture) {
            if (TopBar* bar = self.Get()) bar->UpdateProfileTexture(texture);
        },
        GetInstanceID(), user ? user->ImageUrl : "", user ? user->AppleId : "", user ? user->FacebookId : "", false);
}

// A null texture leaves the current picture alone. A dropped texture is not kept for later, so a
// bar that was hidden at that moment needs another LoadProfilePicture.
void TopBar::UpdateProfileTexture(const TexturePtr& texture) {
    UI::RawImage* image = ProfileImage.Get();
    if (!image || !texture || !image->Enabled() || !image->GetGameObject()->ActiveInHierarchy()) return;
    image->SetTexture(texture);
}

// Can be called again while already offline: ShowButton returns early if the reconnect button is
// in place, and the rest only sets the same values and asks for the picture again.
void TopBar::SetOfflineMode() {
    if (UI::CanvasGroup* group = TopBarCanvasGroup.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0.3f);
    }
    ShowButton(TopBarButtons::Reconnect);
    UpdateData();
    LoadProfilePicture();
}

// A visible back button takes precedence over the offline state: (true, true) shows Back, (false,
// true) shows Reconnect and (false, false) empties the slot.
void TopBar::SetBackButtonVisibility(bool visible, bool offline) {
    if (visible) ShowButton(TopBarButtons::Back);
    else if (offline) ShowButton(TopBarButtons::Reconnect);
    else HideButton();
}

// None is not in the map, so an empty slot gives null, as does a button that the scene has not
// set. Callers rely on this instead of checking for None.
GameObject* TopBar::ObjectOf(TopBarButtons button) const {
    const auto found = mButtons.find(button);
    KorvelButton* b = found == mButtons.end() ? nullptr : found->second.Get();
    return b ? b->GetGameObject() : nullptr;
}

// The fades need a CanvasGroup on the button's own object; without one the button is switched on
// and off with no fade.
UI::CanvasGroup* TopBar::GroupOf(TopBarButtons button) const {
    GameObject* object = ObjectOf(button);
    return object ? object->GetComponent<UI::CanvasGroup>() : nullptr;
}

// The parameter is checked first, so a bar whose animator lacks the trigger still switches its
// buttons.
void TopBar::FireTrigger(const char* trigger) {
    if (mAnimator && mAnimator->HasParameter(trigger)) mAnimator->SetTrigger(trigger);
}

void TopBar::ShowButton(TopBarButtons button) {
    // Asking for the button that is already in, or still fading in, must not restart its fade. If
    // it is fading out the call goes on: StopFades finishes the hiding, the slot becomes None, and
    // the button fades in afresh.
    if (button == mCurrentButton && !mFadeOutRunning) return;
    StopFades();
    // The bar's own animation plays only when the slot was empty. Going from Back to Reconnect
    // just switches the old object off.
    if (mCurrentButton == TopBarButtons::None) FireTrigger(TRIGGER_SHOW_BUTTON);
    else if (GameObject* current = ObjectOf(mCurrentButton)) current->SetActive(false);
    // Set only after StopFades, which uses the old value to find the button whose fade it ends.
    mCurrentButton = button;
    GameObject* object = ObjectOf(button);
    if (!object) return;
    object->SetActive(true);
    UI::CanvasGroup* group = GroupOf(button);
    if (!group) return;
    // A hidden bar runs no routine: the button is simply in when the bar comes back.
    if (!GetGameObject()->ActiveInHierarchy()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        return;
    }
    // Not pressable until it has faded in.
    group->SetInteractable(false);
    // The group may be destroyed before the fade ends, so the end action looks it up again.
    Ref<UI::CanvasGroup> groupRef(group);
    mFadeIn = StartCoroutine(Fade(group, true, [groupRef] {
        if (UI::CanvasGroup* g = groupRef.Get()) g->SetInteractable(true);
    }));
}

// The button remains the current one until its fade has ended. ShowButton and StopFades depend on
// that to find the button that is leaving.
void TopBar::HideButton() {
    if (mCurrentButton == TopBarButtons::None) return;
    UI::CanvasGroup* group = GroupOf(mCurrentButton);
    FireTrigger(TRIGGER_HIDE_BUTTON);
    // Copied because the end action can run many frames later and must switch off the button that
    // was fading, whatever the slot holds by then.
    const TopBarButtons leaving = mCurrentButton;
    const auto end = [this, leaving] {
        if (GameObject* object = ObjectOf(leaving)) object->SetActive(false);
        mCurrentButton = TopBarButtons::None;
    };
    // A button without a group, or one on a hidden bar, cannot fade, so the end action runs at
    // once.
    if (!group || !GetGameObject()->ActiveInHierarchy()) {
        end();
        return;
    }
    // Closed to input from the first frame, so a button on its way out cannot be pressed.
    group->SetInteractable(false);
    mFadeOut = StartCoroutine(Fade(group, false, end));
}

// Hiding the bar stops its routines: a fade cut so ends where it was going.
void TopBar::OnDisable() { StopFades(); }

// A stopped coroutine never reaches its last lines, so this does their work: it clears the flag
// and applies the end state. A cut fade-in leaves the button fully visible and pressable; a cut
// fade-out leaves it off and the slot empty.
void TopBar::StopFades() {
    if (mFadeInRunning) {
        StopCoroutine(mFadeIn);
        mFadeInRunning = false;
        if (UI::CanvasGroup* group = GroupOf(mCurrentButton)) {
            group->SetAlpha(1);
            group->SetInteractable(true);
        }
    }
    if (mFadeOutRunning) {
        StopCoroutine(mFadeOut);
        mFadeOutRunning = false;
        if (GameObject* object = ObjectOf(mCurrentButton)) object->SetActive(false);
        mCurrentButton = TopBarButtons::None;
    }
}

// One alpha value a frame over SHOW_HIDE_ANIM_FRAME_COUNT + 1 frames, then the end action a frame later.
Routine TopBar::Fade(UI::CanvasGroup* group, bool fadeIn, std::function<void()> end) {
    // The flag is a member, so StopFades can see from outside which fade is under way.
    bool& running = fadeIn ? mFadeInRunning : mFadeOutRunning;
    running = true;
    // The raw pointer is used only before the first wait. Afterwards the group is checked in every
    // frame, since it may be destroyed in between.
    Ref<UI::CanvasGroup> groupRef(group);
    // The upper bound is included so that the last value is exactly 1: t runs 0, 0.05, 0.1 up to
    // 20/20. At frame 5 a fade-in has alpha 0.25 and a fade-out 0.75.
    for (int frame = 0; frame <= SHOW_HIDE_ANIM_FRAME_COUNT; ++frame) {
        const float t = static_cast<float>(frame) / SHOW_HIDE_ANIM_FRAME_COUNT;
        if (UI::CanvasGroup* g = groupRef.Get()) g->SetAlpha(fadeIn ? t : 1 - t);
        co_await Wait::NextFrame();
    }
    // Cleared before the end action, so that anything the action sets off finds no fade running.
    running = false;
    end();
}

void TopBar::ShowHideTicketText(bool isActive) {
    // Refreshes the whole bar, tickets included, before the counter appears, so it does not come
    // up with an old number.
    if (isActive) UpdateData();
    mIsTicketActive = isActive;
    if (GameObject* tickets = ContainerTitcket.Get()) tickets->SetActive(isActive);
}

// Hiding the counter here leaves mIsTicketActive as it was, since that flag records what
// ShowHideTicketText was last asked for.
void TopBar::ShowHideVideoRewardButton(bool isActive) {
    // The button takes the ticket counter's place; the counter does not come back when it goes.
    if (isActive && mIsTicketActive)
        if (GameObject* tickets = ContainerTitcket.Get()) tickets->SetActive(false);
    SetActive(VideoRewardButton, isActive);
    if (UIAnimation* shine = VideoShineRotateAnimation.Get()) {
        if (isActive) shine->StartRotateAnimation();
        else shine->StopRotateAnimation();
    }
}

void TopBar::HideVideoRewardButton() {
    if (IsVideoRewardButtonShown()) ShowHideVideoRewardButton(false);
}

// Reads the button's own active flag, so the answer stays true while the bar around it is hidden.
bool TopBar::IsVideoRewardButtonShown() const {
    const KorvelButton* video = VideoRewardButton.Get();
    return video && video->GetGameObject()->ActiveSelf();
}

void TopBar::OnBackButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLobbyManager->Back();
}

void TopBar::OnProfileButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(PanelType::Profile);
}

void TopBar::OnChipButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    // The scene may leave the callback unset, and calling an empty std::function throws.
    if (OpenShopPage) OpenShopPage(PanelType::BuyChipPanel);
}

void TopBar::OnGoldButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    if (OpenShopPage) OpenShopPage(PanelType::BuyGoldPanel);
}

// Does not reconnect by itself: it opens the lobby's offline box, the same one the friends button
// of the practice page shows offline.
void TopBar::OnReconnectButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->ShowOfflineMessageBox();
}

void TopBar::OnVideoRewardButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->OnVideoRewardButtonClicked();
    // One video per click: the page shows the button again once another is ready.
    ShowHideVideoRewardButton(false);
}

} // namespace Quendra
