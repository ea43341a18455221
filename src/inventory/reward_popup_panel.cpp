/*
 * Fills the reward popup from one queue entry at a time and can offer a further video beside it.
 * ShowPopup keeps the entry's line and sprite, then branches to ShowItem or ShowCurrency; both
 * write to the same widgets, so each blanks or hides what the other may have left.
 * ShowVideoRewards either arms the video buttons at once or starts a poll on the lobby, and only
 * then queues the reward lines. Owned items are read and changed directly in the connection's
 * PlayerData, which is shared with the rest of the session.
 */
#include "inventory/reward_popup_panel.h"

#include <algorithm>
#include <cctype>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/tools/helper_manager.h"
#include "frame/widgets/ui_animation.h"
#include "inventory/inventory_item_list.h"
#include "inventory/inventory_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_item.h"
#include "platform/engine/game_object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/video_ad_manager.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

using QuendraService::ItemClassType;
using QuendraService::ShopItemType;

// Widgets are optional: an unset reference is skipped, so the callers need no checks of their own.
void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}
// For components: switches the whole game object that carries the component. A Ref<GameObject>
// takes the overload above, because a non-template function wins over an equally good template.
template <class C>
void Show(const Ref<C>& component, bool on) {
    if (C* c = component.Get()) c->GetGameObject()->SetActive(on);
}

} // namespace

// Null when the panel's host is missing or is not a LobbyManager; callers check before use.
LobbyManager* RewardPopupPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void RewardPopupPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    Ref<RewardPopupPanel> self(this);
    // Shared by the close and continue buttons, so both leave the popup in the same way, through
    // the lobby's Back.
    const auto close = [self] {
        RewardPopupPanel* p = self.Get();
        if (!p || !p->Lobby()) return;
        p->Lobby()->PlaySound(SoundType::ButtonClick, true);
        p->Lobby()->Back();
    };
    if (KorvelButton* b = CloseButton.Get()) b->SetButtonProperties(close);
    if (KorvelButton* b = ContinueButton.Get()) b->SetButtonProperties(close);
    // Connects the lobby's hook to this panel, so the lobby can start ShowVideoRewards without
    // knowing the panel's type. The parameters taken by value belong to the callback and can be
    // moved on.
    if (LobbyManager* lobby = Lobby())
        lobby->ShowVideoRewardsOnPopup =
            [self](const std::vector<QuendraService::ItemDetailData>& rewards, QuendraService::VideoAdType type,
                   VideoAdAction watched, VideoAdAction response, std::optional<std::string> title, SpritePtr sprite) {
                if (RewardPopupPanel* p = self.Get())
                    p->ShowVideoRewards(rewards, type, std::move(watched), std::move(response), std::move(title),
                                        std::move(sprite));
            };
}

void RewardPopupPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    // Every opening starts without the video button; a running poll may show it.
    ShowVideoButton(false);
}

// A missing video manager counts as not ready, which sends ShowVideoRewards to the poll and not to
// an error.
bool RewardPopupPanel::IsVideoAdReady(QuendraService::VideoAdType type) const {
    VideoAdManager* videos = VideoAdManager::Of(mWebConnection);
    return videos && videos->IsVideoAdReady(type);
}

void RewardPopupPanel::ShowVideoButton(bool show) {
    // Switched before the shine is tested: a shine placed inside this container is active in the
    // hierarchy only once the container is. While a parent is still inactive, the shine stays
    // stopped even though the button is switched on.
    if (GameObject* container = RewardedVideoButton.Get()) container->SetActive(show);
    if (UIAnimation* shine = VideoShineRotateAnimation.Get()) {
        if (show && shine->GetGameObject()->ActiveInHierarchy()) shine->StartRotateAnimation();
        else shine->StopRotateAnimation();
    }
}

void RewardPopupPanel::StopVideoPoll() {
    LobbyManager* lobby = Lobby();
    if (lobby && mVideoPoll.IsRunning()) lobby->StopCoroutine(mVideoPoll);
    // Dropping the handle also makes IsVideoPollRunning stop reporting the old poll.
    mVideoPoll = Coroutine();
}

void RewardPopupPanel::ShowVideoRewards(const std::vector<QuendraService::ItemDetailData>& rewards,
                                        QuendraService::VideoAdType videoAdType, VideoAdAction videoAdWatchedAction,
                                        VideoAdAction videoAdResponseAction, std::optional<std::string> title,
                                        SpritePtr sprite) {
    Logger::Log("ShowVideoRewards. videoAdType: " + std::string(EnumName(videoAdType)), Logger::LogLevel::Debug_1);
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    // At most one poll may run. An earlier one left alive could later arm the buttons with its own
    // placement and callbacks, replacing those of this call.
    StopVideoPoll();
    if (IsVideoAdReady(videoAdType)) {
        ShowVideoButton(true);
        ArmVideoButtons(videoAdType, videoAdWatchedAction, videoAdResponseAction);
    } else {
        ShowVideoButton(false);
        mVideoPoll =
            lobby->StartCoroutine(VideoReadinessPoll(videoAdType, videoAdWatchedAction, videoAdResponseAction));
    }
    // Comes last, so the buttons or the poll are already set up for this placement when the lines
    // enter the queue.
    lobby->ShowRewards(rewards, false, std::move(title), std::move(sprite));
}

// Type and callbacks are taken by value so that they live in the coroutine's frame; references to
// the caller's arguments could dangle after the first wait. The loop has no time limit: it ends
// when a video is ready, when the panel is gone, or when StopVideoPoll stops it.
Routine RewardPopupPanel::VideoReadinessPoll(QuendraService::VideoAdType type, VideoAdAction watched,
                                             VideoAdAction response) {
    Ref<RewardPopupPanel> self(this);
    for (;;) {
        // Fetched again after each wait, because the panel may have gone while the coroutine
        // slept.
        RewardPopupPanel* panel = self.Get();
        if (!panel) co_return;
        if (panel->IsVideoAdReady(type)) {
            panel->ShowVideoButton(true);
            panel->ArmVideoButtons(type, watched, response);
            co_return;
        }
        co_await Wait::RealSeconds(VIDEO_POLL_SECONDS);
    }
}

void RewardPopupPanel::ArmVideoButtons(QuendraService::VideoAdType type, VideoAdAction watched,
                                       VideoAdAction response) {
    GameObject* container = RewardedVideoButton.Get();
    if (!container) return;
    Ref<RewardPopupPanel> self(this);
    for (KorvelButton* button : container->GetComponentsInChildren<KorvelButton>(true)) {
        // Needed on each arming, since OnVideoClicked leaves the buttons disabled after a click.
        button->SetInteractable(true);
        button->SetButtonProperties([self, type, watched, response] {
            if (RewardPopupPanel* p = self.Get()) p->OnVideoClicked(type, watched, response);
        });
    }
}

void RewardPopupPanel::OnVideoClicked(QuendraService::VideoAdType type, const VideoAdAction& watched,
                                      const VideoAdAction& response) {
    LobbyManager* lobby = Lobby();
    VideoAdManager* videos = VideoAdManager::Of(mWebConnection);
    if (lobby) lobby->PlaySound(SoundType::MenuClick, true);
    // One video per arming.
    if (GameObject* container = RewardedVideoButton.Get())
        for (KorvelButton* button : container->GetComponentsInChildren<KorvelButton>(true))
            button->SetInteractable(false);
    ShowVideoButton(false);
    // Without a video manager the click still uses up the offer: the buttons are disabled and
    // hidden, and neither callback is handed on.
    if (!videos) return;
    videos->ShowVideoAd(type, watched, response);
}

std::string RewardPopupPanel::GetItemDetailImageName(const QuendraService::ItemDetailData& line) {
    return Tools::HelperManager::GetItemDetailImageName(line);
}

// Expects the list as it was before the new item is added, since it counts what is there. One cue
// stick owned gives true and two give false; for a glove, none owned gives true and one gives
// false. Entries without ItemData are not counted.
bool RewardPopupPanel::EquippedWhenAdded(const std::vector<QuendraService::UserItemData>& owned,
                                         ItemClassType itemClass) {
    const auto count = std::count_if(owned.begin(), owned.end(), [&](const auto& item) {
        return item.ItemData && item.ItemData->ItemClass == itemClass;
    });
    return itemClass == ItemClassType::CueStick ? count <= 1 : count == 0;
}

void RewardPopupPanel::ShowPopup(const UI::PopupQueueItem& entry) {
    // Copied into the panel because ToggleEquip needs the line later, when the player clicks,
    // after this call has returned.
    mShown = entry.ItemDetailData;
    mItemSprite = entry.Sprite;
    SetText(TitleText, Localization::ToUpper(Localization::Localize(entry.Title.value_or("ID_YouReceived"))));
    if (!mShown) {
        Logger::LogError("RewardPopupPanel.ShowPopup: an entry without a reward line");
    } else if (mShown->ItemData) {
        // Item lines only; a currency line leaves no mark. The store is saved right away, before
        // the item is displayed.
        SettingsStore::Shared().SetString(
            std::string(InventoryPanel::NewItemKeyPrefix) + mShown->ItemData->ItemId.ToString(), "new");
        SettingsStore::Shared().Save();
        ShowItem(*mShown->ItemData);
    } else {
        ShowCurrency(*mShown);
    }
    if (LobbyManager* lobby = Lobby()) lobby->UpdateTopBar();
}

void RewardPopupPanel::SetPicture(const std::string& imageName) {
    UI::Image* picture = ItemImage.Get();
    if (!picture) return;
    // The entry's own sprite wins, then the ItemSprite lookup if one is set. When neither gives a
    // picture the object is hidden below, so the previous line's picture does not stay on screen.
    SpritePtr sprite = mItemSprite ? mItemSprite : (ItemSprite ? ItemSprite(imageName) : nullptr);
    picture->SetSprite(sprite);
    picture->SetPreserveAspect(true);
    picture->GetGameObject()->SetActive(sprite != nullptr);
}

void RewardPopupPanel::ShowItem(const QuendraService::ItemData& item) {
    auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    QuendraService::UserItemData* owned = nullptr;
    if (user) {
        auto& items = *user->UserItems;
        // Matching by id keeps the local list free of a second entry: if the same item is shown
        // again, the one added below is found here.
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const auto& o) { return o.ItemData && o.ItemData->ItemId == item.ItemId; });
        if (it != items.end()) {
            owned = &*it;
        } else {
            // Shown before the owned items were read again: added locally, nothing is sent.
            const bool equipped = EquippedWhenAdded(items, item.ItemClass);
            // The equipped flag was worked out before this append, so the new item did not count
            // itself. The amount starts as the type's ItemValue, or 0 for an item without a type.
            items.emplace_back(item, std::nullopt, item.ItemType ? item.ItemType->ItemValue : 0, equipped,
                               std::nullopt);
            // Taken after the append, which may move the vector's elements; a pointer from before
            // it could be invalid.
            owned = &items.back();
        }
    }
    SetText(CurrencyTitleText, "");
    SetText(ItemTitleText, Localization::Localize(item.Description));
    // An item without a type is treated as permanent: no count, duration or charge picture.
    const ShopItemType kind = item.ItemType ? item.ItemType->ShopItemType : ShopItemType::Permanent;
    const int value = item.ItemType ? item.ItemType->ItemValue : 0;
    std::string info;
    switch (kind) {
    case ShopItemType::Charged:
    case ShopItemType::Numerable: info = std::to_string(value); break;
    case ShopItemType::Periodic: {
        // Whole days, rounded down: a duration of 604800 gives 7 and the plural key, 100000 gives
        // 1 and the singular. Anything under 86400 gives 0, which also takes the plural.
        const int days = (item.ItemType ? item.ItemType->ItemDuration : 0) / 86400;
        info = std::to_string(days) + " " + Localization::Localize(days == 1 ? "ID_Day" : "ID_Days");
        break;
    }
    default: break;
    }
    SetText(ItemInfoText, info);
    Show(ItemInfoText, item.ItemClass != ItemClassType::Chest);
    Show(ChargeImage, kind == ShopItemType::Charged);
    SetPicture(item.ImageName);
    LobbyManager* lobby = Lobby();
    // The order must match StatImages, because bar i takes stats[i]; swapping two entries in one
    // place only would show the wrong values.
    const int stats[] = {item.Power, item.Spin, item.Helper, item.Time};
    for (std::size_t i = 0; i < StatImages.size(); ++i)
        if (UI::Image* bar = StatImages[i].Get(); bar && lobby) bar->SetSprite(lobby->GetStatBarSprite(stats[i]));
    // Without user data there is no owned entry, and the button reads as for an item that is not
    // equipped.
    SetText(EquipButtonText, Localization::Localize(owned && owned->Equipped ? "ID_Unequip" : "ID_Equip"));
    SetText(ContinueButtonText, Localization::Localize("ID_ContinueNoQuestionMark"));
    const bool equipable = InventoryItemList::IsEquipable(item.ItemClass);
    Show(ItemStatsContainer, equipable);
    // A cue stick shows its stat bars but gets no equip toggle here.
    Show(EquipButton, equipable && item.ItemClass != ItemClassType::CueStick);
    if (KorvelButton* equip = EquipButton.Get()) {
        Ref<RewardPopupPanel> self(this);
        // The click works on whatever mShown holds at that moment, not on an item captured here,
        // so it follows the line on display.
        equip->SetButtonProperties([self] {
            if (RewardPopupPanel* p = self.Get()) p->ToggleEquip();
        });
    }
}

// Finds the shown item among the owned ones by id, lets the inventory panel do the change, then
// mirrors it in the button text and the local flag. If the lobby, user data, inventory panel or
// shown item is missing, it returns before the click sound.
void RewardPopupPanel::ToggleEquip() {
    LobbyManager* lobby = Lobby();
    auto user = mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData : nullptr;
    auto* inventory = lobby ? dynamic_cast<InventoryPanel*>(lobby->GetPanel(PanelType::Inventory)) : nullptr;
    if (!lobby || !user || !inventory || !mShown || !mShown->ItemData) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    for (auto& owned : *user->UserItems) {
        if (!owned.ItemData || owned.ItemData->ItemId != mShown->ItemData->ItemId) continue;
        if (owned.Equipped) {
            inventory->UnequipItem(owned);
            SetText(EquipButtonText, Localization::Localize("ID_Equip"));
            // Changed after the call, so UnequipItem receives the entry while it is still marked
            // equipped.
            owned.Equipped = false;
        } else {
            inventory->EquipItem(*mShown->ItemData);
            SetText(EquipButtonText, Localization::Localize("ID_Unequip"));
            owned.Equipped = true;
        }
        return;
    }
}

void RewardPopupPanel::ShowCurrency(const QuendraService::ItemDetailData& line) {
    SetText(ItemTitleText, "");
    SetText(ItemInfoText, "");
    // The first amount that is not 0 wins, in the order chips, gold, stars: a line with 500 chips
    // and 10 gold is titled with the 500 chips only.
    if (line.ChipAmount != 0)
        SetText(CurrencyTitleText, std::to_string(line.ChipAmount) + " " + Localization::Localize("ID_Chips"));
    else if (line.GoldAmount != 0)
        SetText(CurrencyTitleText, std::to_string(line.GoldAmount) + " " + Localization::Localize("ID_Gold"));
    else if (line.StarAmount != 0)
        SetText(CurrencyTitleText, std::to_string(line.StarAmount) + " " + Localization::Localize("ID_Star"));
    else Logger::Log("RewardPopupPanel.ShowCurrencyReward(): Invalid ItemDetailData");
    Show(ChargeImage, false);
    SetPicture(GetItemDetailImageName(line));
    // The popup is reused from line to line, so the item-only parts are hidden in case the
    // previous line was an item.
    Show(ItemStatsContainer, false);
    Show(EquipButton, false);
    SetText(ContinueButtonText, Localization::Localize("ID_ContinueNoQuestionMark"));
}

void RewardPopupPanel::OnHide() {
    // Runs on each hide with a lobby, whatever kind of line was shown, and before the base class
    // finishes hiding.
    if (LobbyManager* lobby = Lobby()) lobby->ChestItemConfirmed();
    KorvelPanel::OnHide();
}

} // namespace Quendra
