/*
 * Holds the list rules of an inventory tab: which listed items are dropped, in what order the rest
 * stand, and which owned entry backs a listed one. Nothing is kept between calls. Arrange works on
 * its own copy of the list, while OwnedEntry returns a pointer into the caller's vector, which is
 * good until that vector grows or is replaced.
 */
#include "inventory/inventory_item_list.h"

#include <algorithm>

namespace Quendra {

using QuendraService::ItemClassType;

bool InventoryItemList::IsEquipable(ItemClassType c) {
    return c == ItemClassType::CueStick || c == ItemClassType::Glove || c == ItemClassType::Glass ||
           c == ItemClassType::Chalk || c == ItemClassType::Watch;
}

std::vector<QuendraService::PurchasableItemData> InventoryItemList::Arrange(
    std::vector<QuendraService::PurchasableItemData> listed, const std::vector<QuendraService::UserItemData>& owned,
    const std::vector<ItemClassType>& classes) {
    // Must come first: the sort and the swap below read ItemData without a check. Items of other
    // classes stay even at an amount of 0.
    std::erase_if(listed, [](const QuendraService::PurchasableItemData& item) {
        return !item.ItemData || (item.ItemData->ItemClass == ItemClassType::Ticket && item.CurrentAmount <= 0);
    });
    // Sorted through the rarities alone: equal rarities keep the server's order.
    std::vector<std::pair<int, std::size_t>> order;
    // The rarity is negated so that an ascending sort puts the highest first: rarities 1, 3, 3
    // give keys -1, -3, -3 and the index order 1, 2, 0.
    for (std::size_t i = 0; i < listed.size(); ++i)
        order.emplace_back(-static_cast<int>(listed[i].ItemData->ItemRarity), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QuendraService::PurchasableItemData> sorted;
    sorted.reserve(listed.size());
    for (const auto& [rarity, index] : order) sorted.push_back(std::move(listed[index]));
    listed = std::move(sorted);
    const auto inTab = [&](ItemClassType c) { return std::find(classes.begin(), classes.end(), c) != classes.end(); };
    const auto equipped = std::find_if(owned.begin(), owned.end(), [&](const QuendraService::UserItemData& item) {
        return item.Equipped && item.ItemData && inTab(item.ItemData->ItemClass);
    });
    if (equipped != owned.end() && !listed.empty()) {
        const auto at = std::find_if(listed.begin(), listed.end(), [&](const auto& item) {
            return item.ItemData->ItemId == equipped->ItemData->ItemId;
        });
        // A swap, not a shift: with A B C D listed and C equipped the result is C B A D, so A
        // takes C's place whatever its rarity.
        if (at != listed.end()) std::iter_swap(listed.begin(), at);
    }
    return listed;
}

QuendraService::UserItemData* InventoryItemList::OwnedEntry(std::vector<QuendraService::UserItemData>& owned,
                                                            const QuendraService::PurchasableItemData& listed) {
    if (!listed.ItemData) return nullptr;
    // A countable item used up is on sale again, not owned at none.
    const auto* type = listed.ItemType             ? &*listed.ItemType
                       : listed.ItemData->ItemType ? &*listed.ItemData->ItemType
                                                   : nullptr;
    const bool countable = type && type->ShopItemType == QuendraService::ShopItemType::Numerable;
    // The first equal entry settles the search, even when it gives nullptr.
    for (auto& item : owned)
        if (item.Equals(*listed.ItemData)) return countable && !listed.Owned && item.Amount <= 0 ? nullptr : &item;
    return nullptr;
}

} // namespace Quendra
