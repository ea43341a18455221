/*
 * Runs a queue of items to recharge through rewarded videos. SetRechargeAmounts has to come after
 * Initialize, which clears the amounts; ShowPanel turns them into mOrderedItems and shows the
 * first. From there mCurrentItemIndex picks the item: the recharge button starts a video,
 * OnVideoAdRewardArrived adds the charges, and the continue button moves on or leaves the popup.
 * UpdateUI redraws after these steps and records the state. The charge is held twice, in the
 * panel's copy and in the session's entry, and the reward handler writes both.
 */
#include "inventory/item_recharge_panel.h"

#include <algorithm>

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/video_ad_manager.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"
#include "frame/tools/helper_manager.h"

namespace Quendra {

using QuendraService::VideoAdType;

namespace {
void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* go = object.Get()) go->SetActive(visible);
}
int FullCharge(const QuendraService::UserItemData& item) {
    return item.ItemData && item.ItemData->ItemType ? item.ItemData->ItemType->ItemValue : 0;
}
} // namespace

LobbyManager* ItemRechargePanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void ItemRechargePanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    mRechargeAmounts.clear();
    mOrderedItems.clear();
    Ref<ItemRechargePanel> self(this);
    // Functions assigned beforehand are kept. The defaults look up the web connection at each
    // call, not here, so one that is set after Initialize is still found.
    if (!IsVideoAdReady)
        IsVideoAdReady = [self](VideoAdType type) {
            ItemRechargePanel* panel = self.Get();
            WebApiConnection* web = panel ? panel->mWebConnection : nullptr;
            VideoAdManager* videos = VideoAdManager::Of(web);
            return videos && videos->IsVideoAdReady(type);
        };
    if (!ShowVideoAd)
        ShowVideoAd = [self](VideoAdType type, Guid itemId) {
            ItemRechargePanel* panel = self.Get();
            WebApiConnection* web = panel ? panel->mWebConnection : nullptr;
            VideoAdManager* videos = VideoAdManager::Of(web);
            if (!videos) return;
            // One confirmation handler at a time: a failed claim leaves the last one registered.
            VideoAdManager::VideoAdAction arrived;
            if (!panel->mRewardSubscribed) {
                panel->mRewardSubscribed = true;
                arrived = [self](VideoAdType type) {
                    if (ItemRechargePanel* p = self.Get()) p->OnVideoAdRewardArrived(type);
                };
            }
            videos->ShowVideoAd(type, nullptr, std::move(arrived), itemId);
        };
}

// Returns the first entry with this item id. The pointer leads into the session's own list and is
// valid only until that list changes, so it is looked up afresh for each use.
QuendraService::UserItemData* ItemRechargePanel::SessionItem(const Guid& itemId) const {
    QuendraService::UserData* user =
        mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData.get() : nullptr;
    if (!user || !user->UserItems) return nullptr;
    for (auto& item : *user->UserItems)
        if (item.ItemData && item.ItemData->ItemId == itemId) return &item;
    return nullptr;
}

bool ItemRechargePanel::VideoReady() const { return IsVideoAdReady && IsVideoAdReady(VideoAdType::RechargeItem); }

void ItemRechargePanel::ShowPanel() {
    // This exit and the one for an empty mOrderedItems both come before KorvelPanel::ShowPanel, so
    // the popup is not opened with nothing to recharge.
    if (mRechargeAmounts.empty()) {
        Logger::LogError("ERROR at ItemRechargePanel: ShowPanel is being called, but no RechargeAmount data is found.");
        return;
    }
    mOrderedItems.clear();
    for (const auto& [id, amount] : mRechargeAmounts) {
        Debug::Log("ItemRechargePanel.ShowPanel: key = " + id.ToString() + ", value = " + std::to_string(amount));
        const QuendraService::UserItemData* owned = SessionItem(id);
        // An id the player does not own (or a nonsense amount) has nothing to recharge.
        if (!owned || !owned->ItemData || amount <= 0) {
            Logger::LogWarning("ItemRechargePanel: no owned item " + id.ToString() + " to recharge, skipped");
            continue;
        }
        // By class, equal classes in the map's order.
        const auto cls = owned->ItemData->ItemClass;
        // Finds the first entry of a higher class and inserts before it, which keeps the list
        // sorted as it grows: classes 3, 1, 3 end as 1, 3, 3 with the earlier 3 still first.
        const auto at = std::find_if(mOrderedItems.begin(), mOrderedItems.end(), [cls](const ItemRechargeData& d) {
            return static_cast<int>(d.UserItem.ItemData->ItemClass) > static_cast<int>(cls);
        });
        mOrderedItems.insert(at, {*owned, amount});
    }
    if (mOrderedItems.empty()) return;
    KorvelPanel::ShowPanel();
    Debug::Log("ItemRechargePanel.ShowPanel");
    mCurrentItemIndex = 0;
    UpdateUI(mOrderedItems.front(), RechargeState::Default);
}

void ItemRechargePanel::UpdateUI(const ItemRechargeData& data, RechargeState state) {
    mRechargeState = state;
    const QuendraService::UserItemData& owned = data.UserItem;
    // Needs ItemData to be set; ShowPanel admits no entry without it.
    const QuendraService::ItemData& item = *owned.ItemData;
    SetText(ItemNameText, Localization::Localize(item.Description));
    const std::string amount = std::to_string(data.RechargeAmount);
    const std::string watch = Localization::Format(Localization::Localize("ID_WatchAndGainCharges"), {amount});
    const std::string recharged = Localization::Format(Localization::Localize("ID_YourItemIsRecharged"), {amount});
    const std::string className = Tools::HelperManager::GetLocalizedItemType(item.ItemClass);
    switch (state) {
    case RechargeState::Default:
        SetText(DescriptionText,
                Localization::Format(Localization::Localize("ID_YourItemIsOutOfCharge"), {className}) + " " + watch);
        break;
    case RechargeState::RechargeAgain: SetText(DescriptionText, recharged + " " + watch); break;
    case RechargeState::Done: SetText(DescriptionText, recharged); break;
    }
    Show(RechargeButtonContainer, state != RechargeState::Done);
    Show(ContinueButtonContainer, state == RechargeState::Done);
    SetText(CurrentChargeText, std::to_string(owned.Amount));
    SetText(RechargeButtonText, Localization::Format(Localization::Localize("ID_PlusXCharge"), {amount}));
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    if (UI::Image* battery = CurrentChargeImage.Get()) battery->SetSprite(lobby->GetChargeAmountSprite(owned.Amount));
    if (UI::Image* picture = ItemImage.Get(); picture && ItemSprite) picture->SetSprite(ItemSprite(item.ImageName));
    const int stats[] = {item.Power, item.Spin, item.Helper, item.Time};
    const Ref<UI::Image>* bars[] = {&PowerImage, &SpinImage, &HelperImage, &TimeImage};
    // The two arrays run in parallel, so stats[i] must belong to bars[i]. An item with no charge
    // gets the passive sprites until a redraw finds its amount above 0.
    for (int i = 0; i < 4; ++i)
        if (UI::Image* bar = bars[i]->Get())
            bar->SetSprite(owned.Amount == 0 ? lobby->GetStatPassiveBarSprite(stats[i])
                                             : lobby->GetStatBarSprite(stats[i]));
}

void ItemRechargePanel::OnRechargeButtonClicked() {
    // The index equals the list's size once the last item has been passed, and the list is empty
    // before ShowPanel.
    if (mCurrentItemIndex < 0 || mCurrentItemIndex >= static_cast<int>(mOrderedItems.size())) return;
    if (LobbyManager* lobby = Lobby()) lobby->PlaySound(SoundType::MenuClick, true);
    if (ShowVideoAd) ShowVideoAd(VideoAdType::RechargeItem, mOrderedItems[mCurrentItemIndex].UserItem.ItemData->ItemId);
}

void ItemRechargePanel::OnVideoAdRewardArrived(VideoAdType) {
    // This call has used up the one-shot handler, so the next tap must register a new one. Cleared
    // before the index check, so that an ignored reward does not keep later taps from registering.
    mRewardSubscribed = false;
    if (mCurrentItemIndex < 0 || mCurrentItemIndex >= static_cast<int>(mOrderedItems.size())) return;
    ItemRechargeData& current = mOrderedItems[mCurrentItemIndex];
    QuendraService::UserItemData& owned = current.UserItem;
    const int full = FullCharge(owned);
    // Capped at the full charge: with a full charge of 50, 45 + 10 gives 50 and Done, while 20 +
    // 10 gives 30 and offers another video if one is ready.
    owned.Amount = std::clamp(owned.Amount + current.RechargeAmount, 0, full);
    // The panel works on a copy, so the session's entry needs the new charge too; nothing is
    // written there if the item has left the list.
    if (QuendraService::UserItemData* session = SessionItem(owned.ItemData->ItemId)) session->Amount = owned.Amount;
    UpdateUI(current, owned.Amount == full || !VideoReady() ? RechargeState::Done : RechargeState::RechargeAgain);
}

void ItemRechargePanel::OnContinueButtonClicked() {
    Debug::Log("ItemRechargePanel.OnContinueButtonClicked");
    LobbyManager* lobby = Lobby();
    if (lobby) lobby->PlaySound(SoundType::MenuClick, true);
    // Moves on whether or not the current item is full. With three items and no video ready after
    // the first, the other two are not offered and the popup goes back.
    ++mCurrentItemIndex;
    if (mCurrentItemIndex < static_cast<int>(mOrderedItems.size()) && VideoReady()) {
        UpdateUI(mOrderedItems[mCurrentItemIndex], RechargeState::Default);
        return;
    }
    if (lobby) lobby->Back();
}

} // namespace Quendra
