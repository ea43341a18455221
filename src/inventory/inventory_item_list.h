#pragma once
#include <vector>
#include "records/web/item_class_type.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/user_item_data.h"

namespace Quendra {

// The order a tab of the inventory shows its items in, from the list the game server sent.
struct InventoryItemList {
    // Used-up tickets dropped; highest rarity first (a stable order, so equal rarities keep the
    // server's order); then the first owned item that is equipped and of one of `classes` swaps places
    // with the first listed item, when the list holds it.
    static std::vector<QuendraService::PurchasableItemData> Arrange(
        std::vector<QuendraService::PurchasableItemData> listed, const std::vector<QuendraService::UserItemData>& owned,
        const std::vector<QuendraService::ItemClassType>& classes);
    // The owned entry of a listed item (same id and shop kind), or nullptr.
    static QuendraService::UserItemData* OwnedEntry(std::vector<QuendraService::UserItemData>& owned,
                                                    const QuendraService::PurchasableItemData& listed);
    // Cue stick, glove, glass, chalk and watch.
    static bool IsEquipable(QuendraService::ItemClassType itemClass);
};

} // namespace Quendra
