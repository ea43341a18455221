/*
 * Feeds hand-built items to the inventory's list, stat bar and reward popup code and checks the
 * plain values that come back, without opening a panel. Item makes a catalogue item with a new id,
 * Listed wraps it as a list entry, and the tests write the player's own entries as vectors beside
 * them. The tests share no state. Where items must be told apart they are compared by id, so a
 * test keeps the item it built and reuses it on both sides.
 */
#include <gtest/gtest.h>

#include "inventory/inventory_item_list.h"
#include "inventory/reward_popup_panel.h"
#include "inventory/stat_manager.h"
#include "platform/json/guid.h"

namespace Quendra {
namespace {

using QuendraService::ItemClassType;
using QuendraService::ItemRarityType;
using QuendraService::ShopItemType;

// Two calls with the same arguments give two different items, because the id is new each time. Of
// the five numbers passed on, power is the first and the other four stay 0; the stat test relies
// on that when it expects its other bars to be empty.
QuendraService::ItemData Item(ItemClassType c, ItemRarityType rarity, int power = 0,
                              ShopItemType shop = ShopItemType::Permanent) {
    QuendraService::ItemTypeData type;
    type.ShopItemType = shop;
    type.ItemValue = 50;
    return QuendraService::ItemData(Guid::NewGuid(), c, "Item", "ID_Item", power, 0, 0, 0, 0, "item", type, rarity);
}

// The type is copied from the item so that the entry and its item agree on how amounts count.
// Entries start as owned; a test that wants one offered for sale has to clear Owned itself.
QuendraService::PurchasableItemData Listed(const QuendraService::ItemData& item, int amount = 1) {
    QuendraService::PurchasableItemData listed;
    listed.ItemData = item;
    listed.ItemType = item.ItemType;
    listed.CurrentAmount = amount;
    listed.Owned = true;
    return listed;
}

TEST(InventoryItemList, DropsUsedTicketsOrdersByRarityStablyAndPutsTheEquippedItemFirst) {
    const auto commonA = Item(ItemClassType::CueStick, ItemRarityType::Common);
    const auto legend = Item(ItemClassType::CueStick, ItemRarityType::Legendary);
    const auto commonB = Item(ItemClassType::CueStick, ItemRarityType::Common);
    const auto rare = Item(ItemClassType::CueStick, ItemRarityType::Rare);
    const auto commonC = Item(ItemClassType::CueStick, ItemRarityType::Common);
    const auto usedTicket = Item(ItemClassType::Ticket, ItemRarityType::Epic);
    const auto ticket = Item(ItemClassType::Ticket, ItemRarityType::Undefined);
    // The three commons stand in the order A, B, C with other rarities between them, so the result
    // shows whether equal rarities keep their listed order. The used ticket differs from the kept
    // one in its amount of 0.
    const std::vector listed = {Listed(commonA), Listed(legend),  Listed(commonB),  Listed(usedTicket, 0),
                                Listed(rare),    Listed(commonC), Listed(ticket, 1)};
    // Sorted: legend, rare, commonA, commonB, commonC, ticket. The equipped commonC (index 4) swaps with the first.
    std::vector<QuendraService::UserItemData> owned = {{commonA, std::nullopt, 1, false, std::nullopt},
                                                       {commonC, std::nullopt, 1, true, std::nullopt}};
    const auto shown = InventoryItemList::Arrange(listed, owned, {ItemClassType::CueStick, ItemClassType::Ticket});
    std::vector<Guid> ids;
    for (const auto& item : shown) ids.push_back(item.ItemData->ItemId);
    // The equipped item trades places with the first instead of being inserted before it: legend
    // lands at index 4, where commonC was, while rare, commonA and commonB stay at 1 to 3. An
    // insertion would put legend at index 1 and fail here.
    EXPECT_EQ(ids, (std::vector<Guid>{commonC.ItemId, rare.ItemId, commonA.ItemId, commonB.ItemId, legend.ItemId,
                                      ticket.ItemId}));

    // An equipped item of another class, or one the list does not hold, moves nothing.
    owned[1].ItemData = Item(ItemClassType::Glove, ItemRarityType::Common);
    // The equipped glove is not in the list and commonA is owned but not equipped, so no swap
    // happens and the sorted head stays.
    EXPECT_EQ(InventoryItemList::Arrange(listed, owned, {ItemClassType::CueStick})[0].ItemData->ItemId, legend.ItemId);
}

// A chest opened to the last is offered for sale again; an item listed as owned, or one that counts charges,
// stays the player's at none.
TEST(InventoryItemList, AUsedUpChestListedForSaleIsNotTheOwnedEntry) {
    const auto chest = Item(ItemClassType::Chest, ItemRarityType::Common, 0, ShopItemType::Numerable);
    const auto chalk = Item(ItemClassType::Chalk, ItemRarityType::Common, 0, ShopItemType::Charged);
    struct Case {
        // A reference, so chest and chalk have to outlive the cases.
        const QuendraService::ItemData& item;
        int ownedAmount;
        bool listedOwned;
        bool isOwnedEntry;
    };
    for (const Case& c : {Case{chest, 0, false, false}, Case{chest, 1, false, true}, Case{chest, 0, true, true},
                          Case{chalk, 0, false, true}}) {
        SCOPED_TRACE(std::to_string(c.ownedAmount) + (c.listedOwned ? " listed owned" : " listed for sale"));
        // The player's entry holds the same item as the listing, so a null result comes from the
        // amounts and the Owned flag and not from an id that fails to match.
        std::vector<QuendraService::UserItemData> owned = {{c.item, std::nullopt, c.ownedAmount, false, std::nullopt}};
        // An entry for sale is listed with amount 0 whatever the player holds. In the second case
        // the player has 1 chest against a listed 0, and the owned entry is still found.
        auto listed = Listed(c.item, c.listedOwned ? c.ownedAmount : 0);
        listed.Owned = c.listedOwned;
        EXPECT_EQ(InventoryItemList::OwnedEntry(owned, listed) != nullptr, c.isOwnedEntry);
    }
}

TEST(StatManager, CellsAreActiveThenPassiveAndNeverMoreThanTen) {
    const auto equipped = [](int power, ShopItemType shop = ShopItemType::Permanent, int amount = 1, bool on = true) {
        return QuendraService::UserItemData(Item(ItemClassType::Glove, ItemRarityType::Common, power, shop),
                                            std::nullopt, amount, on, std::nullopt);
    };
    const auto count = [](const StatManager::Bar& bar, int sprite) {
        return std::count(bar.begin(), bar.end(), sprite);
    };
    // Tens are cut per item and then added: 9, 15 and 15 give 0 + 1 + 1 = 2 cells, where their sum
    // of 39 would give 3. Active cells take their room first: 80 and a spent 50 ask for 8 + 5, so
    // passive gets the remaining 2 of ten.
    struct Case {
        const char* what;
        std::vector<QuendraService::UserItemData> items;
        int active, passive;
    } cases[] = {
        {"nothing equipped", {}, 0, 0},
        {"an unequipped item", {equipped(90, ShopItemType::Permanent, 1, false)}, 0, 0},
        {"45 and 28 give 4 + 2, a spent charged 30 three passive",
         {equipped(45), equipped(28), equipped(30, ShopItemType::Charged, 0)},
         6,
         3},
        {"more than ten active", {equipped(80), equipped(70)}, 10, 0},
        {"eight active and five passive", {equipped(80), equipped(50, ShopItemType::Charged, 0)}, 8, 2},
        {"9 adds nothing, two 15s add two", {equipped(9), equipped(15), equipped(15)}, 2, 0},
        {"a charged item with one charge is active", {equipped(30, ShopItemType::Charged, 1)}, 3, 0},
    };
    for (const Case& c : cases) {
        const auto bars = StatManager::CellSprites(c.items);
        // The order check further down compares sprite numbers, so it means active before passive
        // only while activeStatSprite is the smaller number.
        EXPECT_EQ(count(bars[0], StatManager::activeStatSprite), c.active) << c.what;
        EXPECT_EQ(count(bars[0], StatManager::passiveStatSprite), c.passive) << c.what;
        // Active cells come first, then passive, then empty.
        EXPECT_TRUE(std::is_sorted(bars[0].begin(), bars[0].begin() + c.active + c.passive)) << c.what;
        for (int s = 1; s < 4; ++s)
            EXPECT_EQ(count(bars[static_cast<std::size_t>(s)], StatManager::defaultStatSprite), 10) << c.what;
    }
}

TEST(RewardPopup, PictureNamesAndTheLocalEquipRule) {
    QuendraService::ItemDetailData both;
    both.ChipAmount = 60000;
    both.GoldAmount = 150;
    EXPECT_EQ(RewardPopupPanel::GetItemDetailImageName(both), "Payment_Gold_Market_1") << "gold is looked at first";
    QuendraService::ItemDetailData chips;
    chips.ChipAmount = 4999;
    EXPECT_EQ(RewardPopupPanel::GetItemDetailImageName(chips), "Payment_Chip_Market_1");
    chips.ChipAmount = 50000;
    EXPECT_EQ(RewardPopupPanel::GetItemDetailImageName(chips), "Payment_Chip_Market_4");
    EXPECT_EQ(RewardPopupPanel::GetItemDetailImageName({}), "Error");

    // These entries are unequipped, so the answers below depend on how many items of the class are
    // owned and not on an equipped flag.
    const auto own = [](ItemClassType c) {
        return QuendraService::UserItemData(Item(c, ItemRarityType::Common), std::nullopt, 1, false, std::nullopt);
    };
    std::vector<QuendraService::UserItemData> owned;
    EXPECT_TRUE(RewardPopupPanel::EquippedWhenAdded(owned, ItemClassType::CueStick));
    owned.push_back(own(ItemClassType::CueStick));
    EXPECT_TRUE(RewardPopupPanel::EquippedWhenAdded(owned, ItemClassType::CueStick)) << "at most one cue owned";
    owned.push_back(own(ItemClassType::CueStick));
    EXPECT_FALSE(RewardPopupPanel::EquippedWhenAdded(owned, ItemClassType::CueStick));
    // The limit differs by class and counts that class alone. Two cues do not stop the first glove
    // from being equipped, but one owned glove stops the next, where a cue still passes with one
    // owned.
    EXPECT_TRUE(RewardPopupPanel::EquippedWhenAdded(owned, ItemClassType::Glove));
    owned.push_back(own(ItemClassType::Glove));
    EXPECT_FALSE(RewardPopupPanel::EquippedWhenAdded(owned, ItemClassType::Glove));
}

} // namespace
} // namespace Quendra
