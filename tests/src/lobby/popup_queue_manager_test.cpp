/*
 * Checks that the popup queue survives in the settings store: additions are written as JSON text
 * under one key, and a new manager reads them back when it is constructed. The fixture gives each
 * test an empty store folder and can stop and start the store on it, so a second manager stands
 * for the next run of the application. Stored text is also written by hand to see how damage is
 * handled. The log text of a single item is tested without a store.
 */
#include "lobby/popup_queue_manager.h"
#include "platform/core/console.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/settings_store.h"
#include "records/web/trophy_item_data.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace Quendra::UI {
namespace {

namespace fs = std::filesystem;

QuendraService::ItemDetailData Chips(int amount) {
    QuendraService::ItemDetailData reward;
    reward.ChipAmount = amount;
    return reward;
}

// A settings file of its own, opened and reopened as a restarting application would.
struct PopupQueueTest : ::testing::Test {
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, so SetUp and TearDown both clear it.
    fs::path folder = fs::temp_directory_path() / ("popup_queue_test_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(folder);
        SettingsStore::StartShared(folder);
    }
    // The store stops before its folder is deleted, so it no longer works on files that are being
    // removed.
    void TearDown() override {
        SettingsStore::StopShared();
        fs::remove_all(folder);
    }
    // Unlike SetUp this keeps the folder, so the text stored before is there for the next manager.
    void Restart() {
        SettingsStore::StopShared();
        SettingsStore::StartShared(folder);
    }
    static std::vector<PanelType> Types(const PopupQueueManager& queue) {
        std::vector<PanelType> types;
        for (const auto& item : queue.PopupQueue) types.push_back(item.PanelType);
        return types;
    }
};

TEST_F(PopupQueueTest, QueueComesBackAfterARestartInOrderAndWhole) {
    {
        // The inner scope ends this manager before the restart; the one built afterwards has
        // nothing but the stored text to start from.
        PopupQueueManager queue(nullptr);
        EXPECT_TRUE(queue.IsQueueEmpty());
        queue.AddToQueue(PanelType::RewardPopup, std::vector{Chips(250)}, std::string("ID_Title"),
                         Sprite::FromTexture(Texture::Create(2, 2)), false);
        queue.AddToQueue(PanelType::LevelUpPanel, QuendraNetwork::LevelUpData(4, 5, 10, 30), false);
        queue.AddToQueue(PanelType::RankUpPanel, 3, false);
        queue.AddToQueue(PanelType::RoundUnlockedAndChampionPanel, true);
        QuendraService::TrophyItemData trophy;
        trophy.Name = "FirstWin";
        QuendraService::ItemDetailData xp;
        xp.XPAmount = 40;
        QuendraService::ItemDetailData trophyLine;
        trophyLine.TrophyItemData = trophy;
        // A high-priority list lands at the head in reverse order.
        queue.AddToQueue(PanelType::TrophyEarnedPanel, std::vector{trophyLine, xp}, true);

        // Nothing asks the queue to save, so finding the text here shows that the additions stored
        // it themselves.
        const std::string text = SettingsStore::Shared().GetString(PopupQueueManager::PopupQueuePrefsKey);
        // The ordered variant keeps keys as they stand in the text. The default nlohmann type
        // sorts them by name, and the key order below could not be checked.
        const auto stored = nlohmann::ordered_json::parse(text);
        // Four single additions and a list of two make 6. Three were put at the head, so the
        // reward popup, though added first, is at index 3.
        ASSERT_EQ(stored.size(), 6u);
        std::vector<std::string> keys;
        for (const auto& [key, value] : stored[3].items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"PanelType", "ItemDetailData", "Title", "Sprite", "LevelUpData",
                                                  "RankUpData", "DivisionId"}));
        // The panel is stored as its number, so renumbering PanelType would change what an already
        // stored queue means.
        EXPECT_EQ(stored[3]["PanelType"], 25);
        EXPECT_TRUE(stored[3]["Sprite"].is_null()) << "a picture has no stored form";
        EXPECT_EQ(stored[3]["Title"], "ID_Title");
        // Index 2 is the panel added without details; an unset field is written as null and not
        // left out.
        EXPECT_TRUE(stored[2]["ItemDetailData"].is_null());
    }
    Restart();
    PopupQueueManager queue(nullptr);
    // The two trophy lines were added last at high priority, so they stand before the panel that
    // was at the head until then. The three normal additions follow in the order they were made.
    EXPECT_EQ(Types(queue), (std::vector{PanelType::TrophyEarnedPanel, PanelType::TrophyEarnedPanel,
                                         PanelType::RoundUnlockedAndChampionPanel, PanelType::RewardPopup,
                                         PanelType::LevelUpPanel, PanelType::RankUpPanel}));
    const auto& q = queue.PopupQueue;
    EXPECT_EQ(q[0].ItemDetailData->XPAmount, 40);
    EXPECT_EQ(q[1].ItemDetailData->TrophyItemData->Name, "FirstWin");
    EXPECT_EQ(q[3].ItemDetailData->ChipAmount, 250);
    EXPECT_EQ(q[3].Title, "ID_Title");
    EXPECT_EQ(q[3].Sprite, nullptr);
    ASSERT_TRUE(q[4].LevelUpData.has_value());
    EXPECT_EQ(q[4].LevelUpData->NewLevel(), 5);
    EXPECT_EQ(q[4].LevelUpData->StarsGained(), 10);
    EXPECT_EQ(q[5].DivisionId, 3);
    EXPECT_TRUE(SettingsStore::Shared().HasKey(PopupQueueManager::PopupQueuePrefsKey)) << "reading leaves the key";
}

TEST_F(PopupQueueTest, DamagedStoredQueueIsLoggedAndOnlyTheDamageIsDropped) {
    struct Case {
        const char* stored;
        std::vector<PanelType> kept;
    };
    // The first two texts are no list at all, so nothing is kept. The third is a list of five
    // entries of which one survives: a bad entry is dropped alone and does not take its neighbours
    // with it.
    const Case cases[] = {
        {"not json", {}},
        {"{\"PanelType\":40}", {}},
        {"[{\"PanelType\":999},{\"PanelType\":40},{\"PanelType\":\"x\"},7,{\"PanelType\":41,\"DivisionId\":"
         "1e30}]",
         {PanelType::RoundUnlockedAndChampionPanel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The text has to be in place before the manager exists, because the constructor reads it.
        SettingsStore::Shared().SetString(PopupQueueManager::PopupQueuePrefsKey, c.stored);
        std::vector<std::string> errors;
        // The sink writes into errors, which lives for one pass of the loop, so the former sink is
        // put back as soon as the manager has read the queue.
        auto old = Console::SetSink([&errors](Console::Level level, std::string_view line) {
            if (level == Console::Level::Error) errors.emplace_back(line);
        });
        PopupQueueManager queue(nullptr);
        Console::SetSink(std::move(old));
        EXPECT_EQ(Types(queue), c.kept);
        EXPECT_FALSE(errors.empty());
        // The next addition stores a healthy queue again.
        queue.AddToQueue(PanelType::LevelUpPanel, false);
        // Reads what the addition stored: the kept items plus the new one, so 0 + 1 for the first
        // two texts and 1 + 1 for the third.
        PopupQueueManager reread(nullptr);
        EXPECT_EQ(reread.PopupQueue.size(), c.kept.size() + 1);
    }
}

TEST(PopupQueueItemTest, LogTextNamesThePanelAndTheFirstDetailSet) {
    QuendraService::ItemDetailData gold;
    gold.GoldAmount = 15;
    gold.XPAmount = 3;
    QuendraService::ItemDetailData named;
    named.ItemData = QuendraService::ItemData();
    named.ItemData->Name = "Hardwood";
    // Carries both level data and a division to show which one the text takes: the levels are
    // printed and the division 4 is left out.
    PopupQueueItem levelAndDivision(PanelType::LevelUpPanel, QuendraNetwork::LevelUpData(1, 2, 5, 5));
    levelAndDivision.DivisionId = 4;
    // One detail is named per item: with 15 gold and 3 XP set, the text says 15gold and drops the
    // XP. Details with nothing set still print their label, ending in a space.
    const std::pair<PopupQueueItem, std::string> cases[] = {
        {PopupQueueItem(PanelType::RewardPopup, gold, std::nullopt, nullptr),
         "PanelType: RewardPopup ItemDetailData: 15gold"},
        {PopupQueueItem(PanelType::RewardPopup, named, std::nullopt, nullptr),
         "PanelType: RewardPopup ItemDetailData: Hardwood"},
        {PopupQueueItem(PanelType::RewardPopup, QuendraService::ItemDetailData(), std::nullopt, nullptr),
         "PanelType: RewardPopup ItemDetailData: "},
        {levelAndDivision, "PanelType: LevelUpPanel OldLevel: 1 NewLevel: 2 StarsGained: 5"},
        {PopupQueueItem(PanelType::KorvelPassPurchaseRankAndRewardPanel, QuendraService::RankUpData(4, 5)),
         "PanelType: KorvelPassPurchaseRankAndRewardPanel OldRank: 4 NewRank: 5"},
        {PopupQueueItem(PanelType::RankUpPanel, 6), "PanelType: RankUpPanel Division: 6"},
        {PopupQueueItem(PanelType::RoundUnlockedAndChampionPanel), "PanelType: RoundUnlockedAndChampionPanel"},
    };
    for (const auto& [item, text] : cases) EXPECT_EQ(item.ToString(), text);
}

} // namespace
} // namespace Quendra::UI
