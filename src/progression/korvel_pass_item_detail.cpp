/*
 * Fills a detail pane from one reward and hides the parts that do not apply to it. FillInfo clears
 * the pane, writes name, rarity and picture, and stops there for a reward without an item;
 * otherwise item class and shop type decide the rest. A cue takes a longer path: ShowCue records
 * the wanted name and requests scene and model, then OnCueModel draws at once or starts
 * WaitForCueView until the scene is loaded. mCueDownloadName ties these steps together, because a
 * result whose name no longer matches it is dropped.
 */
#include "progression/korvel_pass_item_detail.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/tools/helper_manager.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/wait.h"
#include "platform/json/guid.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"

namespace Quendra {

namespace {

using QuendraService::ItemClassType;
using QuendraService::ShopItemType;

void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
template <class C>
void Show(const Ref<C>& ref, bool on) {
    if (C* c = ref.Get()) {
        // A GameObject is switched directly, any other type through the object it sits on, so
        // hiding a text or image hides that whole object.
        if constexpr (std::is_same_v<C, GameObject>) c->SetActive(on);
        else c->GetGameObject()->SetActive(on);
    }
}

bool IsEquipable(ItemClassType type) { return Tools::HelperManager::IsEquipable(type); }

std::string ClassKey(ItemClassType type) { return "ID_" + std::string(EnumName(type)); }

} // namespace

std::string KorvelPassItemDetail::DaysText(std::int64_t seconds) {
    // Integer division drops a started day: 172800 seconds give 2, 90000 give 1 and 86399 give 0.
    const std::int64_t days = seconds / 86400;
    return std::to_string(days) + " " + Localization::Localize(ProgressionPopups::DayKey(days));
}

std::string KorvelPassItemDetail::GetItemDescription(const QuendraService::ItemDetailData& reward) {
    return Tools::HelperManager::GetItemDescription(reward);
}

std::string KorvelPassItemDetail::FillRarityText(const QuendraService::ItemDetailData& reward) {
    // Item data comes before the amounts, so a reward that carries both is described by its item.
    // An item class handled by neither branch below gives an empty text.
    if (const auto& item = reward.ItemData) {
        if (IsEquipable(item->ItemClass))
            return Tools::HelperManager::GetRarityName(reward) + " | " +
                   Localization::Localize(ClassKey(item->ItemClass));
        if (item->ItemClass == ItemClassType::Booster || item->ItemClass == ItemClassType::Ticket ||
            item->ItemClass == ItemClassType::Chest) {
            // The bonus item is known by its id alone, so this test has to come before the general
            // class text, which would otherwise be returned for it.
            if (item->ItemId == Guid::Parse(NEXT_SEASON_BONUS_ITEM_ID).value_or(Guid()))
                return Localization::Localize("ID_NextSeasonBonus");
            return Localization::Localize(ClassKey(item->ItemClass));
        }
        return {};
    }
    // The order decides mixed rewards: chips or gold win over XP, and XP wins over a trophy.
    if (reward.ChipAmount != 0 || reward.GoldAmount != 0) return Localization::Localize("ID_Currency");
    if (reward.XPAmount != 0) return Localization::Localize("ID_XP_Caps");
    if (reward.TrophyItemData) return Localization::Localize("ID_Trophy");
    return {};
}

// Clearing the cue name also makes a model load or scene wait still under way drop its result. The
// pane ends inactive, so a caller that wants to show something must switch it on again.
void KorvelPassItemDetail::ResetUI() {
    Show(ItemStatsContainer, false);
    ShowLockReason({});
    Show(BatteryImage, false);
    if (UI::Image* image = ItemImage.Get()) {
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
    if (UI::RawImage* cue = CueImage.Get()) cue->SetEnabled(false);
    mCueDownloadName.clear();
    GetGameObject()->SetActive(false);
}

void KorvelPassItemDetail::ShowLockReason(const std::string& reason) {
    if (UI::Text* text = LockText.Get()) {
        text->SetText(reason);
        text->GetGameObject()->SetActive(!reason.empty());
    }
}

// The reset at the start also clears the lock reason, so ShowLockReason has to be called after
// this method, not before it.
void KorvelPassItemDetail::FillInfo(const QuendraService::ItemDetailData& reward) {
    ResetUI();
    // Has to come before ShowCue, since OnCueModel starts its wait only while the pane is active
    // in the hierarchy.
    GetGameObject()->SetActive(true);
    Show(ButtonView, false);
    Show(DurationText, false);
    Show(ChargeText, false);
    SetText(ItemName, GetItemDescription(reward));
    SetText(RarityText, FillRarityText(reward));
    SetItemImage(reward);
    if (UI::Image* image = RarityImage.Get(); image && mLobbyManager)
        image->SetSprite(mLobbyManager->GetRaritySprite(reward.ItemData ? &*reward.ItemData : nullptr));
    // A reward without an item ends here, with stats, duration, charge, battery and chest button
    // still hidden.
    if (!reward.ItemData) return;
    const QuendraService::ItemData& item = *reward.ItemData;
    const ItemClassType cls = item.ItemClass;
    Show(ItemStatsContainer,
         cls != ItemClassType::Booster && cls != ItemClassType::Ticket && cls != ItemClassType::Chest);
    // An item without type data counts as permanent. The periodic branch can therefore read
    // ItemType without another check, as it is reached only when the type exists.
    const ShopItemType shop = item.ItemType ? item.ItemType->ShopItemType : ShopItemType::Permanent;
    if (shop == ShopItemType::Charged) {
        Show(ChargeText, true);
        Show(BatteryImage, true);
    } else if (shop == ShopItemType::Periodic) {
        Show(BatteryImage, false);
        Show(DurationText, true);
        SetText(DurationText, DaysText(item.ItemType->ItemDuration));
    }
    if (cls == ItemClassType::CueStick) {
        ShowCue(item.ImageName);
        SetItemStats(item);
        return;
    }
    if (cls == ItemClassType::Chest) {
        Show(ItemStatsContainer, false);
        if (KorvelButton* button = ButtonView.Get()) {
            Show(ButtonView, true);
            // The handler keeps its own copies of the lobby, the callback and the item, so a later
            // press does not depend on the reward reference passed to this call.
            LobbyManager* lobby = mLobbyManager;
            auto open = OpenChest;
            button->SetButtonProperties([lobby, open, item] {
                if (!lobby) return;
                lobby->GoToPanel(PanelType::OpenChestPanel);
                if (open) open(item);
            });
        }
    }
    SetItemStats(item);
}

void KorvelPassItemDetail::SetItemImage(const QuendraService::ItemDetailData& reward) {
    UI::Image* image = ItemImage.Get();
    // ResetUI has already cleared and disabled the image, so leaving early here, or finding no
    // sprite below, does not leave the previous reward's picture standing.
    if (!image || !ItemSprite) return;
    // A cue turns in the 3D view instead.
    if (reward.ItemData && reward.ItemData->ItemClass == ItemClassType::CueStick) return;
    // The season's pictures are drawn in memory, so a cue shows its picture at once too.
    const std::string name = Tools::HelperManager::GetItemDetailImageName(reward);
    if (SpritePtr sprite = ItemSprite(name)) {
        image->SetSprite(sprite);
        image->SetEnabled(true);
    }
}

void KorvelPassItemDetail::ShowCue(const std::string& imageName) {
    // Stored before anything is loaded, because OnCueModel compares against it, also when it is
    // called directly below.
    mCueDownloadName = imageName;
    // Additive loading keeps the scenes that are already open.
    if (!SceneManager::GetSceneByName(CueDetailScene).IsLoaded() && SceneManager::CanLoadScene(CueDetailScene))
        SceneManager::LoadSceneAsync(CueDetailScene, LoadSceneMode::Additive);
    if (!CueViewHooks.LoadModel) {
        OnCueModel(imageName);
        return;
    }
    const Ref<KorvelPassItemDetail> self(this);
    CueViewHooks.LoadModel(imageName, [self, imageName] {
        if (KorvelPassItemDetail* detail = self.Get()) detail->OnCueModel(imageName);
    });
}

void KorvelPassItemDetail::OnCueModel(const std::string& modelName) {
    // A model for an earlier tap is dropped.
    if (modelName != mCueDownloadName) return;
    if (SceneManager::GetSceneByName(CueDetailScene).IsLoaded()) {
        if (!CueViewHooks.Inspect) return;
        TexturePtr drawn = CueViewHooks.Inspect(modelName, false, false);
        if (UI::RawImage* cue = CueImage.Get(); cue && drawn) {
            cue->SetTexture(drawn);
            cue->SetEnabled(true);
        }
        return;
    }
    // An earlier wait is stopped first, so quick taps on several cues leave one wait running, for
    // the latest name.
    if (mCueViewWait.IsRunning()) StopCoroutine(mCueViewWait);
    if (GetGameObject()->ActiveInHierarchy()) mCueViewWait = StartCoroutine(WaitForCueView(modelName));
}

// The name is taken by value because the coroutine runs on after the caller's string reference may
// be gone.
Routine KorvelPassItemDetail::WaitForCueView(std::string modelName) {
    while (!SceneManager::GetSceneByName(CueDetailScene).IsLoaded()) co_await Wait::NextFrame();
    // The view's inspector wakes with its scene; one frame more lets it take its place.
    co_await Wait::NextFrame();
    // Another tap or a reset may have changed the wanted name while this was waiting, so it is
    // compared again before drawing.
    if (modelName != mCueDownloadName || !CueViewHooks.Inspect) co_return;
    TexturePtr drawn = CueViewHooks.Inspect(modelName, false, true);
    if (UI::RawImage* cue = CueImage.Get(); cue && drawn) {
        cue->SetTexture(drawn);
        cue->SetEnabled(true);
    }
}

void KorvelPassItemDetail::OnCuePointer(bool entered) {
    if (!SceneManager::GetSceneByName(CueDetailScene).IsLoaded() || !CueViewHooks.SetControlActive) return;
    CueViewHooks.SetControlActive(entered);
}

// Does nothing for an item that cannot be equipped, or before Initialize has set the lobby, which
// supplies both the battery picture and the stat bars.
void KorvelPassItemDetail::SetItemStats(const QuendraService::ItemData& item) {
    if (!IsEquipable(item.ItemClass) || !mLobbyManager) return;
    if (item.ItemType && item.ItemType->ShopItemType == ShopItemType::Charged)
        if (UI::Image* battery = BatteryImage.Get()) {
            battery->SetSprite(mLobbyManager->GetChargeAmountSprite(item.ItemType->ItemValue));
            battery->GetGameObject()->SetActive(true);
        }
    mLobbyManager->SetStatBars({PowerStat.Get(), SpinStat.Get(), HelperStat.Get(), TimeStat.Get()}, item);
}

} // namespace Quendra
