/*
 * Lays the player's equipped items out over a fixed row of slots, one per item class, and fills or
 * empties each slot's view. Initialize stores the items and calls UpdateEquipments, which rebuilds
 * mSlots through Slots, draws every slot with ShowItem or ShowEmpty and binds the clicks again. A
 * finished picture download is checked against mSlots, so mSlots must be rebuilt before the slots
 * are drawn.
 */
#include "inventory/player_equipments.h"

#include <algorithm>

#include "frame/localization/localization.h"
#include "frame/tools/helper_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::UserItemData;

namespace {

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The first picture under the slot's button: the "add" mark an empty slot shows.
GameObject* ButtonMark(GameObject* button) {
    // An image on the button object itself is passed over: switching that object off would hide
    // the whole slot button instead of the mark.
    UI::Image* mark = nullptr;
    if (button)
        for (UI::Image* image : button->GetComponentsInChildren<UI::Image>(true))
            if (image->GetGameObject() != button) {
                mark = image;
                break;
            }
    return mark ? mark->GetGameObject() : nullptr;
}

// Also serves as the null guard for ItemType: ShowItem reads ItemType->ItemValue only where this
// returned true.
bool IsCharged(const UserItemData& item) {
    return item.ItemData && item.ItemData->ItemType &&
           item.ItemData->ItemType->ShopItemType == QuendraService::ShopItemType::Charged;
}

} // namespace

// Item class 1 goes to index 0, class 2 to index 1, and so on up to SlotCount; a class outside
// that range or an item without data is skipped. If two items share a class, the first in the list
// keeps the slot.
std::array<PlayerEquipments::Slot, PlayerEquipments::SlotCount> PlayerEquipments::Slots(
    const std::vector<UserItemData>& items) {
    std::array<Slot, SlotCount> slots{};
    for (const UserItemData& item : items) {
        if (!item.ItemData) continue;
        const int kind = static_cast<int>(item.ItemData->ItemClass);
        if (kind < 1 || kind > static_cast<int>(SlotCount)) continue;
        Slot& slot = slots[static_cast<std::size_t>(kind - 1)];
        if (!slot) slot = item;
    }
    return slots;
}

void PlayerEquipments::Initialize(WebApiConnection* webConnection, std::vector<UserItemData> equippedItems,
                                  std::function<void(int slotIndex)> onSlotClicked) {
    mWebConnection = webConnection;
    mEquippedItemsData = std::move(equippedItems);
    UpdateEquipments(std::move(onSlotClicked));
}

void PlayerEquipments::UpdateEquipments(std::function<void(int slotIndex)> onSlotClicked) {
    mSlots = Slots(mEquippedItemsData);
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (mSlots[i]) ShowItem(i, *mSlots[i]);
        else ShowEmpty(i);
        GameObject* button = EquippedItems[i].ItemButton.Get();
        UI::Button* click = button ? button->GetComponent<UI::Button>() : nullptr;
        if (!click) continue;
        // Clearing first keeps repeated updates from stacking handlers, which would answer one
        // click several times. Without a handler, the button is left with no listeners.
        click->OnClick.Clear();
        if (onSlotClicked)
            click->OnClick.Add(this, [onSlotClicked, index = static_cast<int>(i)] { onSlotClicked(index); });
    }
}

// One picture per ten points, capped at index 10: a stat of 37 gives 3, 100 and 140 both give 10,
// and a negative one gives 0. A shorter set ends at its last picture, so with 6 pictures a stat of
// 80 gives index 5.
SpritePtr PlayerEquipments::BarSprite(int stat, bool noEnergy) const {
    const std::vector<SpritePtr>& set = noEnergy ? NoEnergyStatImages : StatImages;
    if (set.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(std::clamp(stat / 10, 0, 10));
    return set[std::min(index, set.size() - 1)];
}

void PlayerEquipments::ShowItem(std::size_t index, const UserItemData& item) {
    const ProfilePanelEquippedItem& view = EquippedItems[index];
    // Slots admits only items with ItemData, so it is read without a test here and in the download
    // callback.
    const QuendraService::ItemData& data = *item.ItemData;
    SetActive(view.EquippedContent.Get(), true);
    SetActive(view.NotEquippedContent.Get(), false);
    SetActive(view.ItemButton.Get(), true);
    SetActive(ButtonMark(view.ItemButton.Get()), false);
    const bool charged = IsCharged(item);
    if (UI::Text* charge = view.Charge.Get()) {
        SetActive(charge->GetGameObject(), charged);
        if (charged)
            charge->SetText(Localization::Format(
                "{0}/{1}", {std::to_string(item.Amount), std::to_string(data.ItemType->ItemValue)}));
    }
    if (UI::Image* battery = view.BatteryImage.Get()) SetActive(battery->GetGameObject(), charged);
    if (UI::Text* name = view.ItemName.Get()) name->SetText(Localization::Localize(data.Description));
    // Only a charged item can run out; an item of another kind with Amount 0 keeps its normal
    // bars.
    const bool noEnergy = charged && item.Amount == 0;
    const std::pair<UI::Image*, int> bars[] = {{view.PowerBar.Get(), data.Power},
                                               {view.SpinBar.Get(), data.Spin},
                                               {view.HelperBar.Get(), data.Helper},
                                               {view.TimeBar.Get(), data.Time}};
    for (const auto& [bar, stat] : bars)
        if (bar) bar->SetSprite(BarSprite(stat, noEnergy));
    UI::RawImage* image = view.ItemImage.Get();
    if (!image || !mWebConnection) return;
    // The placeholder stays until the picture comes; a failed download leaves it.
    image->SetTexture(DefaultEquipmentImages[index]);
    const Ref<PlayerEquipments> self(this);
    const std::string imageName = data.ImageName;
    mWebConnection->DownloadTexture(
        Tools::HelperManager::GetImageUrl(mWebConnection->ContentHost, imageName), GetInstanceID(),
        [self, index, imageName](const TexturePtr& texture) {
            PlayerEquipments* strip = self.Get();
            if (!strip || !texture) return;
            // A later update may have put another item in the slot.
            const Slot& now = strip->mSlots[index];
            if (!now || now->ItemData->ImageName != imageName) return;
            if (UI::RawImage* shown = strip->EquippedItems[index].ItemImage.Get()) shown->SetTexture(texture);
        },
        true, nullptr);
}

void PlayerEquipments::ShowEmpty(std::size_t index) {
    const ProfilePanelEquippedItem& view = EquippedItems[index];
    SetActive(view.EquippedContent.Get(), false);
    SetActive(view.NotEquippedContent.Get(), true);
    if (UI::Image* battery = view.BatteryImage.Get()) SetActive(battery->GetGameObject(), false);
    if (UI::Text* charge = view.Charge.Get()) SetActive(charge->GetGameObject(), false);
    SetActive(view.ItemButton.Get(), true);
    // An empty slot shows the first no-energy picture, the same one BarSprite gives for a stat of
    // 0 without energy.
    for (UI::Image* bar : {view.PowerBar.Get(), view.SpinBar.Get(), view.HelperBar.Get(), view.TimeBar.Get()})
        if (bar) bar->SetSprite(NoEnergyStatImages.empty() ? nullptr : NoEnergyStatImages[0]);
    if (UI::RawImage* image = view.ItemImage.Get()) image->SetTexture(DefaultEquipmentImages[index]);
    SetActive(ButtonMark(view.ItemButton.Get()), true);
}

// Index 0 is the slot of item class 1. The button object is returned whether or not the slot holds
// an item, and may be null.
GameObject* PlayerEquipments::EquippedFirstItemObject() const { return EquippedItems[0].ItemButton.Get(); }

} // namespace Quendra
