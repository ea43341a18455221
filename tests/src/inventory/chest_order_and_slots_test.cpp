// The order of a chest's contents cells and the placing of equipped items in the five slots.
#include <gtest/gtest.h>

#include <vector>
#include "frame/loading/loading_manager.h"
#include "inventory/chest_item_scroll_adapter.h"
#include "inventory/player_equipments.h"

namespace Quendra {
namespace {

using QuendraService::ChestItemData;
using QuendraService::ItemClassType;

// Each item becomes one number, so a single comparison checks both the order of view indexes and
// the order among equals. The code stays readable for up to ten items: an eleventh, at position
// 10, would spill into the tens that hold the view index.
std::vector<int> CellsOf(const std::vector<int>& viewIndexes) {
    std::vector<ChestItemData> items;
    for (int v : viewIndexes) {
        ChestItemData item;
        item.ViewIndex = v;
        // The position the server sent it at, to see that equal view indexes keep their order.
        item.ItemDetails = std::vector<QuendraService::ItemDetailData>(1);
        // Read before the push_back below, so the first item gets 0.
        item.ItemDetails->front().ChipAmount = static_cast<std::int32_t>(items.size());
        items.push_back(item);
    }
    std::vector<int> cells;
    for (const auto& item : ChestItemScrollAdapter::CellOrder(items))
        cells.push_back(item.ViewIndex * 10 + item.ItemDetails->front().ChipAmount);
    return cells;
}

// The items stand in ascending order, turned so that the upper half comes first. For {4, 2, 0, 3,
// 1} the two highest, 3 and 4, fill the first two of five cells and 0 takes the middle one; with
// two items one cell precedes the lowest.
TEST(ChestContentsOrder, TheLowestStandsInTheMiddleCellAfterTheHighestOnes) {
    const struct {
        std::vector<int> sent;
        std::vector<int> cells; // view index * 10 + the position it was sent at
    } cases[] = {
        {{}, {}},
        {{7}, {70}},
        {{0, 1}, {11, 0}},
        {{4, 2, 0, 3, 1}, {33, 40, 2, 14, 21}},
        {{1, 0, 1, 0}, {10, 12, 1, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(CellsOf(c.sent), c.cells) << ::testing::PrintToString(c.sent);
}

QuendraService::UserItemData Owned(ItemClassType kind, const char* picture) {
    QuendraService::ItemData data;
    data.ItemClass = kind;
    data.ImageName = picture;
    QuendraService::UserItemData item;
    item.ItemData = data;
    item.Equipped = true;
    return item;
}

// The chest is equipped too but lands in no slot, which leaves 2 and 3 empty.
TEST(EquipmentSlots, EachItemGoesToTheSlotOfItsClassWhateverTheListsOrder) {
    const auto slots =
        PlayerEquipments::Slots({Owned(ItemClassType::Watch, "watch"), Owned(ItemClassType::Chest, "chest"),
                                 Owned(ItemClassType::CueStick, "cue"), Owned(ItemClassType::Glove, "glove"),
                                 Owned(ItemClassType::Glove, "second glove")});
    ASSERT_TRUE(slots[0] && slots[1] && slots[4]);
    EXPECT_EQ(slots[0]->ItemData->ImageName, "cue");
    EXPECT_EQ(slots[1]->ItemData->ImageName, "glove") << "the first of a class wins";
    EXPECT_FALSE(slots[2] || slots[3]);
    EXPECT_EQ(slots[4]->ItemData->ImageName, "watch");
}

// The doubled backslash puts a backslash and an n into the text, which must come out as a real
// line break. The carriage return before the line's end must not stay in the value, and the
// comment line adds no entry.
TEST(StartUpLanguage, TheEnglishReadAtStartBreaksLinesAsEveryOtherLanguage) {
    const auto entries = LoadingManager::ReadLanguageFile("// a comment\nID_Two = first\\nsecond\r\nID_One = alone\n");
    EXPECT_EQ(entries.at("ID_Two"), "first\nsecond");
    EXPECT_EQ(entries.at("ID_One"), "alone");
    EXPECT_EQ(entries.size(), 2u);
}

} // namespace
} // namespace Quendra
