#pragma once
#include <array>
#include <functional>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/user_item_data.h"

namespace Quendra {

class InventoryPanel;
class KorvelButton;
class LobbyManager;
namespace UI {
class Image;
class Text;
} // namespace UI

// One cell of the inventory grid: the item's picture, name and rarity, the equipped mark, what is left
// of it (count, time, charges or permanent), the auto-recharge switch, the four stat bars, the one-time
// "new" mark and the action buttons. The scene sets the widgets; Fill resets every one it may have
// changed before filling it, so a cell can show any item in turn.
class InventoryItemCell : public KorvelBehaviour {
public:
    InventoryItemCell() = default;
    InventoryItemCell(const InventoryItemCell& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> ItemTitle;
    Ref<UI::Image> ItemImage;
    Ref<UI::Image> RarityImage;
    Ref<GameObject> EquippedImage;
    Ref<GameObject> RemainingTimeInfoContainer;
    Ref<UI::Text> OwnedInfoTitle;
    Ref<UI::Text> OwnedInfo;
    Ref<GameObject> ChargeInfoContainer;
    Ref<UI::Image> ChargeImage;
    Ref<UI::Text> ChargeText;
    Ref<GameObject> StatsContainer;
    std::array<Ref<UI::Image>, 4> StatImages; // power, spin, helper, time
    Ref<GameObject> PriceContainer;
    Ref<UI::Text> PriceText;
    Ref<KorvelButton> PayActionButton;
    Ref<KorvelButton> EquipActionButton;
    Ref<KorvelButton> OpenActionButton;
    Ref<KorvelButton> AutoRechargeButton;
    Ref<UI::Image> AutoRechargeImage;
    Ref<GameObject> InventoryNewItemMark;
    // The picture's button (a cue opens its inspection) and the 3D-view mark a cue shows on it.
    Ref<KorvelButton> ItemButton;
    Ref<GameObject> CueViewImage;
    // The item picture for an ImageName (the scene's generated pictures); none leaves it hidden.
    std::function<SpritePtr(const std::string&)> ItemSprite;

    // Shows `listed` (and the player's `owned` entry of it, or none for an item on sale).
    void Fill(InventoryPanel& panel, LobbyManager& lobby, QuendraService::PurchasableItemData& listed,
              QuendraService::UserItemData* owned);
    // Hides the cell (a page with fewer items than cells).
    void Clear();
    const QuendraService::PurchasableItemData& Shown() const { return mShown; }

private:
    void Reset();
    QuendraService::PurchasableItemData mShown;
};

} // namespace Quendra
