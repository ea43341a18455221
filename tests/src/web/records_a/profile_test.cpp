/*
 * Checks the arithmetic and matching rules of the profile and owned-item records directly on
 * values built in memory, with no JSON involved. The level tests first pin the shape of the XP
 * table, then use known XP values to check the level, progress and next limit read from it. The
 * item tests build their inputs through one helper with a fixed id, so two items differ only in
 * the class, sale kind, amount or expiry passed in. The ticket test changes a profile's item list
 * through its methods and then looks at the list entries themselves.
 */
#include "records/web/item_data.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"

#include <gtest/gtest.h>

using namespace QuendraService;

TEST(LevelTable, HoldsTheLowestXpOfEveryLevelInRisingOrder) {
    const auto& limits = UserData::LevelLimits;
    ASSERT_EQ(limits.size(), 245u);
    EXPECT_EQ(limits.front(), 0);
    EXPECT_EQ(limits[1], 55);
    EXPECT_EQ(limits.back(), 49117910);
    // The limits must rise strictly: two equal neighbours would leave a level that spans no XP and
    // make the progress division one by zero.
    for (std::size_t i = 1; i < limits.size(); ++i) {
        EXPECT_GT(limits[i], limits[i - 1]) << "entry " << i;
        // The first two limits, 0 and 55, are exempt; from the third on each ends in 10, as in 110
        // and 410.
        if (i >= 2) {
            EXPECT_EQ(limits[i] % 100, 10) << "entry " << i;
        }
    }
}

TEST(LevelTable, GivesTheLevelProgressAndNextLevelOfAnXp) {
    struct Case {
        std::int32_t Xp;
        std::int32_t Level;
        float Percentage;
        std::int32_t NextLevelXp;
    };
    // Progress is the XP above the level's own limit divided by the gap to the next one: 82 lies
    // in level 2, so (82 - 55) / (110 - 55) gives 27/55. XP below zero stays in level 1 with a
    // negative progress, and the last level reports 1 with its own limit as the next.
    const Case cases[] = {
        {-40, 1, -40.0f / 55.0f, 55},
        {0, 1, 0.0f, 55},
        {54, 1, 54.0f / 55.0f, 55},
        {55, 2, 0.0f, 110},
        {82, 2, 27.0f / 55.0f, 110},
        {409, 3, 299.0f / 300.0f, 410},
        // The values are floats before subtracting, so near the top the XP itself is rounded.
        {49117909, 244, (49117909.0f - 48145110.0f) / (49117910.0f - 48145110.0f), 49117910},
        {49117910, 245, 1.0f, 49117910},
        {INT32_MAX, 245, 1.0f, 49117910},
    };
    for (const Case& c : cases) {
        // Both outputs start at -1, which no case expects, so a call that leaves one unwritten
        // fails.
        float percentage = -1.0f;
        std::int32_t next = -1;
        EXPECT_EQ(UserData::GetLevel(c.Xp), c.Level) << c.Xp;
        EXPECT_EQ(UserData::GetLevel(percentage, next, c.Xp), c.Level) << c.Xp;
        // Floats of this size are four apart, so 49117909 is held as 49117908; the expected value
        // repeats the same float subtraction to round alike.
        EXPECT_FLOAT_EQ(percentage, c.Percentage) << c.Xp;
        EXPECT_EQ(next, c.NextLevelXp) << c.Xp;
    }
    UserData profile;
    profile.XP = 82;
    EXPECT_EQ(profile.GetLevel(), 2);
}

namespace {
UserItemData Item(ItemClassType itemClass, ShopItemType kind, std::int32_t amount,
                  std::optional<Quendra::DateTime> expire = std::nullopt) {
    ItemData data;
    data.ItemId = *Quendra::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    data.ItemClass = itemClass;
    data.ItemType = ItemTypeData{};
    data.ItemType->ShopItemType = kind;
    return UserItemData(data, expire, amount, false, std::nullopt);
}
} // namespace

TEST(UserItem, DepletionFollowsTheSaleKind) {
    // The item cases expire one tick before or after this moment, the smallest step either side of
    // it.
    const Quendra::DateTime now = *Quendra::DateTime::Parse("2024-06-01T12:00:00Z");
    const auto before = now.AddTicks(-1);
    const auto after = now.AddTicks(1);
    struct Case {
        UserItemData Item;
        bool Depleted;
    };
    // Only the periodic kind looks at the expiry, and without one it never runs out. The charged
    // kind runs out at zero or below. A permanent item ignores a past expiry, while the numerable
    // and bundle kinds count as depleted even with an amount left, as does an item without
    // catalogue data.
    const Case cases[] = {
        {Item(ItemClassType::CueStick, ShopItemType::Periodic, 0), false},
        {Item(ItemClassType::CueStick, ShopItemType::Periodic, 0, after), false},
        {Item(ItemClassType::CueStick, ShopItemType::Periodic, 0, before), true},
        {Item(ItemClassType::Chalk, ShopItemType::Charged, 0), true},
        {Item(ItemClassType::Chalk, ShopItemType::Charged, -2), true},
        {Item(ItemClassType::Chalk, ShopItemType::Charged, 1), false},
        {Item(ItemClassType::Glove, ShopItemType::Permanent, 0, before), false},
        {Item(ItemClassType::Ticket, ShopItemType::Numerable, 9), true},
        {Item(ItemClassType::Chest, ShopItemType::Bundle, 1), true},
        {UserItemData{}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].Item.IsDepleted(now), cases[i].Depleted) << "case " << i;
}

TEST(UserItem, EqualsACatalogueItemOfTheSameIdAndSaleKind) {
    // Both items share id and class, so the sale kind alone decides the different answers below.
    const UserItemData periodic = Item(ItemClassType::CueStick, ShopItemType::Periodic, 0);
    const UserItemData charged = Item(ItemClassType::CueStick, ShopItemType::Charged, 0);
    const ItemData catalogue = *periodic.ItemData;
    EXPECT_TRUE(periodic.Equals(catalogue));
    EXPECT_FALSE(charged.Equals(catalogue));
    ItemData other = catalogue;
    other.ItemId = Quendra::Guid::NewGuid();
    EXPECT_FALSE(periodic.Equals(other));
    EXPECT_FALSE(UserItemData{}.Equals(catalogue));
}

TEST(UserTickets, OnlyTheFirstTicketItemCountsAndChanges) {
    UserData profile;
    profile.UserItems = std::vector<UserItemData>{Item(ItemClassType::Chalk, ShopItemType::Charged, 4),
                                                  Item(ItemClassType::Ticket, ShopItemType::Numerable, 3),
                                                  Item(ItemClassType::Ticket, ShopItemType::Numerable, 7)};
    EXPECT_EQ(profile.GetUserTicketCount(), 3);
    // The change is added to the first ticket entry, 3 - 1 = 2; the second entry's 7 is neither
    // counted nor touched.
    profile.AddTickets(-1);
    EXPECT_EQ(profile.GetUserTicketCount(), 2);
    profile.SetUserTicketCount(10);
    EXPECT_EQ((*profile.UserItems)[1].Amount, 10);
    EXPECT_EQ((*profile.UserItems)[2].Amount, 7);
    EXPECT_EQ((*profile.UserItems)[0].Amount, 4);

    UserData noItems;
    // A new profile starts with an empty list, so it is reset to reach the case of no list at all:
    // both changes are then ignored and the count is 0.
    noItems.UserItems.reset();
    noItems.AddTickets(5);
    noItems.SetUserTicketCount(5);
    EXPECT_EQ(noItems.GetUserTicketCount(), 0);
}
