#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "records/web/user_item_data.h"

namespace Quendra {

class WebApiConnection;
namespace UI {
class Image;
class RawImage;
class Text;
} // namespace UI

// One equipment slot: the item's name, charge, four stat bars and picture, or the slot's placeholder.
struct ProfilePanelEquippedItem {
    Ref<UI::Text> ItemName;
    Ref<UI::Text> Charge;
    Ref<UI::Image> TimeBar, SpinBar, PowerBar, HelperBar;
    Ref<UI::Image> BatteryImage;
    Ref<UI::RawImage> ItemImage;
    Ref<GameObject> EquippedContent;
    Ref<GameObject> NotEquippedContent;
    Ref<GameObject> ItemButton;
};

// A strip of five equipment slots, cue stick to watch, for any player's equipped items. A slot's button
// calls back with the slot's index, filled or not.
class PlayerEquipments : public KorvelBehaviour {
public:
    static constexpr std::size_t SlotCount = 5;
    using Slot = std::optional<QuendraService::UserItemData>;

    PlayerEquipments() = default;
    PlayerEquipments(const PlayerEquipments& other) : KorvelBehaviour(other) {}

    std::array<ProfilePanelEquippedItem, SlotCount> EquippedItems;
    std::array<TexturePtr, SlotCount> DefaultEquipmentImages;
    // Eleven bar pictures each, for a stat of 0 to 100 in tens; the second set for a charged item without charge.
    std::vector<SpritePtr> StatImages, NoEnergyStatImages;

    void Initialize(WebApiConnection* webConnection, std::vector<QuendraService::UserItemData> equippedItems,
                    std::function<void(int slotIndex)> onSlotClicked);
    void UpdateEquipments(std::function<void(int slotIndex)> onSlotClicked);
    // The first slot's button, or none when there are no slots.
    GameObject* EquippedFirstItemObject() const;
    // What each slot shows after the last update.
    const std::array<Slot, SlotCount>& Slots() const { return mSlots; }

    // Slot i holds the equipped item of class i + 1 (cue stick, glove, glass, chalk, watch), whatever the
    // order of the list; the first of a class wins and items of other classes are left out.
    static std::array<Slot, SlotCount> Slots(const std::vector<QuendraService::UserItemData>& items);

private:
    void ShowItem(std::size_t index, const QuendraService::UserItemData& item);
    void ShowEmpty(std::size_t index);
    SpritePtr BarSprite(int stat, bool noEnergy) const;

    std::vector<QuendraService::UserItemData> mEquippedItemsData;
    WebApiConnection* mWebConnection = nullptr;
    std::array<Slot, SlotCount> mSlots{};
};

} // namespace Quendra
