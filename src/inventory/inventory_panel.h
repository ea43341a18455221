#pragma once
#include <map>
#include <optional>
#include <vector>
#include "frame/panels/korvel_panel.h"
#include "inventory/stat_manager.h"
#include "platform/json/guid.h"
#include "records/web/item_class_type.h"
#include "records/web/price_type.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/update_auto_recharge_data.h"

namespace Quendra {

class InventoryItemCell;
class KorvelButton;
class LobbyManager;
struct ResponseResult;
namespace UI {
class Text;
}

// The inventory page: the player's own items in tabs of item classes, each a page of item cells, the
// four stat bars of the equipped items, a mark and an equipped-item button per equipable class. The game
// server owns the item state: the panel re-reads the owned items, posts equip changes one item at a
// time and batches the auto-recharge choices into one post that goes out on a tab change or when the
// page closes. One per lobby scene. Main thread only.
class InventoryPanel : public KorvelPanel {
public:
    static constexpr const char* NewItemKeyPrefix = "InventoryNewItem";

    InventoryPanel() = default;
    InventoryPanel(const InventoryPanel& other) : KorvelPanel(other) {}

    // Set in the scene: each tab's classes and button, the cells of a page, the page arrows, the empty-tab
    // notice, the four bars (ten cells each), the silhouette marks and equipped-item names per class.
    std::vector<std::vector<QuendraService::ItemClassType>> TabClasses;
    std::vector<Ref<KorvelButton>> TabButtons;
    std::vector<Ref<InventoryItemCell>> Cells;
    Ref<KorvelButton> PreviousPageButton;
    Ref<KorvelButton> NextPageButton;
    Ref<GameObject> NoItemsGO;
    Ref<UI::Text> NoItemsText;
    std::vector<Ref<UI::Image>> UserPowerStatBars, UserSpinStatBars, UserHelperStatBars, UserTimeStatBars;
    std::map<QuendraService::ItemClassType, Ref<GameObject>> EquippedLogos;
    std::map<QuendraService::ItemClassType, Ref<UI::Text>> EquippedItemNames;

    int SelectedIndex = 0;
    int PageIndex = 0;
    // The tab's list as shown, after the order rules.
    std::vector<QuendraService::PurchasableItemData> Datas;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;

    // Equips one owned item after the owned items were read again: the chosen item's post goes first, the
    // previously equipped item of its class is unequipped second; both go out without waiting.
    void EquipItem(const QuendraService::ItemData& item);
    // Unequips at once, without a re-read, and repaints the bars before the reply.
    void UnequipItem(QuendraService::UserItemData& item);
    // Records one auto-recharge choice; a second choice for an item with one pending cancels both.
    void AddAutoRechargeRequest(const Guid& itemId, std::optional<QuendraService::PriceType> priceType);
    void TabManager_OnButtonPressed(int index);
    void SetTabSelectedIndex(int index);
    // Opens the equipment information popup.
    void OnInfoButtonClicked();
    void UpdateLocalAutoRechargeData();
    // The batch post of the pending choices, when there are any; the list empties on its reply.
    void SendAutoRechargeRequests();
    void UpdateUserStats();
    // Reloads the current tab: the shop pictures of its classes, then its list ("Items/GetUserItems").
    void UpdateItems();
    // The shop picture of an item's ImageName from the pictures loaded for the tab, or none.
    SpritePtr LoadedItemSprite(const std::string& imageName) const;
    void GetInventoryItemsCallback(const ResponseResult& reply, int tab);
    void EquipItemResponse(const ResponseResult& reply);
    // Refills the cells of the current page.
    void UpdateAllVisibleItems();
    void ChangePage(int delta);
    // Opens the chest panel on this chest.
    void OpenChest(const QuendraService::PurchasableItemData& chest);

    const std::vector<QuendraService::UpdateAutoRechargeData>& PendingAutoRecharge() const {
        return mAutoRechargeRequests;
    }
    LobbyManager* Lobby() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The shop pictures of the current tab's classes, by name, as their bundles brought them.
    std::vector<std::pair<std::string, SpritePtr>> mItemSprites;
    void OnItemBought() { UpdateItems(); }
    void UpdateSilhouette();
    void UpdateEquippedItemButtons();
    void PostEquip(const QuendraService::ItemData& item, bool equip);

    StatManager statManager;
    std::vector<QuendraService::UpdateAutoRechargeData> mAutoRechargeRequests;
    bool mUpdateLocalAutoRechargeData = false;
};

} // namespace Quendra
