/*
 * Checks the static helpers behind picture names, item texts, addresses, number texts, canvas
 * groups and error logs. Line builds a reward line that holds an item and Amounts one that holds
 * only amounts; the helpers choose their answer by which parts are filled, in a fixed order of
 * preference. The fixture installs its language table before each test, as the item texts are
 * looked up there. Only the canvas group test creates an engine, since it alone needs a component.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/localization/localization.h"
#include "frame/tools/gui_extensions.h"
#include "frame/tools/helper_manager.h"
#include "frame/tools/other_extensions.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace Quendra {
namespace {

using QuendraService::ItemClassType;
using QuendraService::ItemDetailData;
using QuendraService::PriceType;
using QuendraService::ShopItemType;
using Tools::HelperManager;

// A small language so that every text is seen to come through the language table.
struct ScreenHelpersTest : ::testing::Test {
    ScreenHelpersTest() {
        // The words differ from their keys, for example "forever" for ID_Permanent, so a helper
        // that returned the key or a built-in word would fail.
        const std::string table =
            "ID_Day = day\nID_Days = days\nID_Permanent = forever\nID_Glasses = glasses\n"
            "ID_Common = common\nID_Epic = epic\nID_AmountGold = {0} gold\nID_XP_Caps = XP\n"
            "ID_Ticket7 = tickets\nID_Trophy1 = cup\n";
        // The iterator pair copies the table's bytes into the language file, so the local string
        // may go when the constructor ends.
        Localization::SetLanguages({{"English", {table.begin(), table.end()}}});
        Localization::SetCurrentLanguage("English");
    }
};

// Picture, description key and rarity are fixed, so cases differ only in the arguments. The item
// is stored in the line last, because the assignment copies it and later changes to the local
// would not show.
ItemDetailData Line(ShopItemType type, int value, int duration, ItemClassType itemClass = ItemClassType::CueStick) {
    QuendraService::ItemData item;
    item.ItemClass = itemClass;
    item.ImageName = "Cue_7";
    item.Description = "ID_Ticket7";
    item.ItemRarity = QuendraService::ItemRarityType::Epic;
    QuendraService::ItemTypeData kind;
    kind.ShopItemType = type;
    kind.ItemValue = value;
    kind.ItemDuration = duration;
    item.ItemType = kind;
    ItemDetailData line;
    line.ItemData = item;
    return line;
}

// ItemData is left as it is by default, which sends the helpers on to the amounts. Stars are
// stored in 16 bits, so a count above 32767 does not fit.
ItemDetailData Amounts(int chips, int gold, int stars = 0, int xp = 0) {
    ItemDetailData line;
    line.ChipAmount = chips;
    line.GoldAmount = gold;
    line.StarAmount = static_cast<std::int16_t>(stars);
    line.XPAmount = xp;
    return line;
}

TEST_F(ScreenHelpersTest, CurrencyPicturesGrowWithTheAmount) {
    // The rows at 4999 and 5000 chips show that a limit belongs to the larger picture: the name
    // jumps from 1 to 3 exactly at 5000. A star amount gives a plain name without a size number.
    const struct {
        int amount;
        PriceType type;
        const char* picture;
    } cases[] = {{1, PriceType::Chip, "Payment_Chip_Market_1"},    {4999, PriceType::Chip, "Payment_Chip_Market_1"},
                 {5000, PriceType::Chip, "Payment_Chip_Market_3"}, {50000, PriceType::Chip, "Payment_Chip_Market_4"},
                 {1, PriceType::Gold, "Payment_Gold_Market_1"},    {200, PriceType::Gold, "Payment_Gold_Market_3"},
                 {1000, PriceType::Gold, "Payment_Gold_Market_5"}, {7, PriceType::Star, "Star"}};
    for (const auto& c : cases)
        EXPECT_EQ(HelperManager::GetVirtualCurrencyImageName(c.amount, c.type), c.picture) << c.amount;
    // A reward line names the item first, then gold before chips.
    ItemDetailData both = Line(ShopItemType::Permanent, 0, 0);
    both.GoldAmount = 500;
    EXPECT_EQ(HelperManager::GetItemDetailImageName(both), "Cue_7");
    // 250 gold falls in the same step as the 200 above, hence picture 3. The 60000 chips count
    // only in the next line, where gold is zero.
    EXPECT_EQ(HelperManager::GetItemDetailImageName(Amounts(60000, 250)), "Payment_Gold_Market_3");
    EXPECT_EQ(HelperManager::GetItemDetailImageName(Amounts(60000, 0)), "Payment_Chip_Market_4");
    EXPECT_EQ(HelperManager::GetItemDetailImageName(Amounts(0, 0, 0, 25)), "25exp");
    // A line with nothing filled in gives the name "Error" instead of throwing or returning an
    // empty text.
    EXPECT_EQ(HelperManager::GetItemDetailImageName(Amounts(0, 0)), "Error");
}

TEST_F(ScreenHelpersTest, ItemTextsComeFromTheLanguageTable) {
    // Periods are seconds cut down to whole days: 129600 / 86400 is 1.5 and reads "1 day", while
    // 3600 reads "0 days" with the plural word. A periodic item with no duration counts as
    // permanent. The word after a count comes from the item's description key, ID_Ticket7.
    const struct {
        const char* name;
        ItemDetailData line;
        std::string duration;
    } durations[] = {
        {"a day and a half", Line(ShopItemType::Periodic, 0, 129600), "1 day"},
        {"two days", Line(ShopItemType::Periodic, 0, 172800), "2 days"},
        {"an hour", Line(ShopItemType::Periodic, 0, 3600), "0 days"},
        {"no period", Line(ShopItemType::Periodic, 0, 0), "forever"},
        {"charges", Line(ShopItemType::Charged, 5, 0), "5"},
        {"a count", Line(ShopItemType::Numerable, 3, 0), "3 tickets"},
        {"permanent", Line(ShopItemType::Permanent, 0, 0), "forever"},
        {"no item", Amounts(100, 0), ""},
    };
    for (const auto& c : durations) EXPECT_EQ(HelperManager::GetItemDurationText(c.line), c.duration) << c.name;

    EXPECT_EQ(HelperManager::GetRarityName(Line(ShopItemType::Permanent, 0, 0)), "epic");
    // A line without an item is treated as common.
    EXPECT_EQ(HelperManager::GetRarityName(Amounts(5, 0)), "common");
    EXPECT_EQ(HelperManager::GetLocalizedItemType(ItemClassType::Glass), "glasses");
    // A class without a type name gives an empty text, not the key that a plain failed lookup
    // would return.
    EXPECT_EQ(HelperManager::GetLocalizedItemType(ItemClassType::Ticket), "");

    ItemDetailData trophy;
    trophy.TrophyItemData.emplace();
    // The description key is built from the name with "ID_" in front, so Trophy1 finds ID_Trophy1,
    // "cup".
    trophy.TrophyItemData->Name = "Trophy1";
    // A numerable item puts its count before the description, while a permanent one shows the
    // description alone. With both 10 chips and 30 gold only the gold is described, and 30 takes
    // the place of {0} in ID_AmountGold.
    const std::pair<ItemDetailData, std::string> descriptions[] = {
        {Line(ShopItemType::Numerable, 4, 0, ItemClassType::Ticket), "4 tickets"},
        {Line(ShopItemType::Permanent, 0, 0), "tickets"},
        {trophy, "cup"},
        {Amounts(10, 30), "30 gold"},
        {Amounts(0, 0, 0, 40), "40 XP"},
        {Amounts(0, 0), "Error"},
    };
    for (const auto& [line, text] : descriptions) EXPECT_EQ(HelperManager::GetItemDescription(line), text);
}

TEST_F(ScreenHelpersTest, AddressesAndNumberTexts) {
    // An address that is already https, or that has no scheme at all, passes through unchanged.
    const std::pair<const char*, const char*> https[] = {{"http://cdn.test/a.png", "https://cdn.test/a.png"},
                                                         {"https://cdn.test/a.png", "https://cdn.test/a.png"},
                                                         {"cdn.test/a.png", "cdn.test/a.png"}};
    for (const auto& [url, secure] : https) EXPECT_EQ(HelperManager::ConvertUrlToHttps(url), secure);
    EXPECT_EQ(HelperManager::GetImageUrl("http://host/", "Cue_7"), "http://host/images/shop/main/Cue_7.png");
    EXPECT_EQ(HelperManager::GetTrophyUrl("http://host/", "Gold"), "http://host/images/trophies/Gold.png");

    // The number of decimals is an upper limit: 3.1 is not padded to two places, 0 removes the
    // point as well, and a negative value leaves the text as it was.
    const struct {
        const char* number;
        int decimals;
        const char* trimmed;
    } trims[] = {{"3.1415", 2, "3.14"}, {"3.1", 2, "3.1"}, {"3.1415", 0, "3"},
                 {"42", 0, "42"},       {"42", 2, "42"},   {"3.14", -1, "3.14"}};
    for (const auto& t : trims) EXPECT_EQ(OtherExtensions::TrimEndNumber(t.number, t.decimals), t.trimmed) << t.number;

    EXPECT_EQ(HelperManager::RemoveNewLineCharacters("hi\r\nthere\n"), "hithere");
    // Enum names are matched without regard to case, and an unknown name throws instead of giving
    // a default.
    EXPECT_EQ(HelperManager::ParseEnum<ItemClassType>("cuestick"), ItemClassType::CueStick);
    EXPECT_THROW(HelperManager::ParseEnum<ItemClassType>("Sword"), std::invalid_argument);
    // A code with a region still finds its language, while a code with no match falls back to
    // English.
    EXPECT_EQ(HelperManager::GetLanguageSetting("pt_BR"), QuendraService::LanguageSetting::Portuguese);
    EXPECT_EQ(HelperManager::GetLanguageSetting("th"), QuendraService::LanguageSetting::English);
}

TEST_F(ScreenHelpersTest, CanvasGroupsAndLogTexts) {
    Engine engine;
    EngineScope engineCurrent{engine};
    UI::CanvasGroup& group = *GameObject::Create("Group")->AddComponent<UI::CanvasGroup>();
    // Alpha is set apart from activity, so a group can stay partly visible at 0.3 and yet take no
    // input.
    UI::GuiExtensions::SetCanvasGroupActivity(&group, false, 0.3f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.3f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    UI::CanvasGroupExtensionMethods::ShowCanvasGroup(&group);
    EXPECT_TRUE(group.Interactable() && group.BlocksRaycasts());
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    UI::CanvasGroupExtensionMethods::HideCanvasGroup(&group);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.Interactable() || group.BlocksRaycasts());

    EXPECT_TRUE(UI::GuiExtensions::Contains("Hello World", "WORLD", true));
    EXPECT_FALSE(UI::GuiExtensions::Contains("Hello World", "WORLD", false));
    const std::string log = UI::GuiExtensions::GetLogMessage(std::out_of_range("slot 9"));
    // The message starts with fixed parts: the text, an empty TargetSite and the type name of the
    // exception. The trace varies, so only its heading is looked for below.
    EXPECT_EQ(log.rfind("e.Message = slot 9\ne.TargetSite = \nstd::out_of_range\n", 0), 0u) << log;
    EXPECT_NE(log.find("\ne.StackTrace = \n"), std::string::npos);
}

} // namespace
} // namespace Quendra
