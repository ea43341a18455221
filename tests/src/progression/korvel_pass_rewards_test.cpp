#include "progression/korvel_pass_rewards.h"
#include "records/web/season_rewards.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quendra {
namespace {

using QuendraService::ItemDetailData;
using QuendraService::SeasonRewardData;
using QuendraService::SeasonRewards;

ItemDetailData Chips(int amount) {
    ItemDetailData item;
    item.ChipAmount = amount;
    return item;
}

ItemDetailData Trophy(const std::string& name) {
    ItemDetailData item;
    item.TrophyItemData = QuendraService::TrophyItemData();
    item.TrophyItemData->Name = name;
    return item;
}

SeasonRewardData Reward(int rank, ItemDetailData item, bool paid = false) {
    SeasonRewardData reward;
    reward.RequiredRank = static_cast<std::int16_t>(rank);
    reward.RewardedItem = std::move(item);
    reward.IsKorvelPassReward = paid;
    return reward;
}

// A small season: free chips at 2 (twice: the second is ignored), a free trophy at 5, paid chips at 3 and
// two paid rewards at 6; repeating rewards above rank 40.
struct Season : ::testing::Test {
    SeasonRewards rewards;
    KorvelPassRewards::Season season{&rewards, 40, false};

    void SetUp() override {
        rewards.FreePassRewards = std::vector{Reward(2, Chips(100)), Reward(2, Chips(999)), Reward(5, Trophy("T5"))};
        rewards.KorvelPassRewards =
            std::vector{Reward(6, Chips(60), true), Reward(3, Chips(30), true), Reward(6, Chips(61), true)};
        rewards.PlusFreePassInterval = 3;
        rewards.PlusKorvelPassInterval = 2;
        rewards.PlusTrophyInterval = 5;
        rewards.PlusFreePassReward = Chips(1000);
        rewards.PlusKorvelPassReward = Chips(2000);
        rewards.PlusTrophyReward = QuendraService::TrophyItemData();
    }
    static std::vector<int> Amounts(const std::vector<ItemDetailData>& items) {
        std::vector<int> amounts;
        for (const auto& item : items) amounts.push_back(item.TrophyItemData ? -1 : item.ChipAmount);
        return amounts;
    }
};

TEST_F(Season, PagesTracksAndSlotMarks) {
    for (auto [rank, page] : {std::pair{1, 1}, {5, 1}, {6, 2}, {42, 9}, {45, 9}})
        EXPECT_EQ(KorvelPassRewards::GetPage(rank), page) << rank;
    const auto free = KorvelPassRewards::FreeRewardsByRank(rewards);
    EXPECT_EQ(free.at(2).RewardedItem->ChipAmount, 100) << "the first free reward of a rank is the one shown";
    const auto paid = KorvelPassRewards::PaidRewardsByRank(rewards);
    ASSERT_EQ(paid.at(6).size(), 2u);
    EXPECT_EQ(paid.at(6)[1].RewardedItem->ChipAmount, 61) << "paid rewards keep their list order";

    struct Case {
        bool paid, owner;
        int rank;
        bool locked, ticked;
    };
    for (const Case& c :
         {Case{false, false, 1, true, false}, Case{false, false, 3, false, true}, Case{true, false, 9, true, false},
          Case{true, true, 9, false, true}, Case{true, true, 2, true, false}}) {
        const auto marks = KorvelPassRewards::MarksOf(Reward(3, Chips(1), c.paid), c.rank, c.owner);
        EXPECT_EQ(marks.Locked, c.locked) << c.paid << c.owner << c.rank;
        EXPECT_EQ(marks.Ticked, c.ticked) << c.paid << c.owner << c.rank;
    }
}

TEST_F(Season, PlusRanksCountFromTheRankNumberInPaidFreeTrophyOrder) {
    EXPECT_TRUE(KorvelPassRewards::GetPlusMaxRankRewards(season, 1, 40).empty());
    // 41: nothing; 42: free (3); 44: -; 45: free, trophy. Non-owners get no paid plus rewards.
    EXPECT_EQ(Amounts(KorvelPassRewards::GetPlusMaxRankRewards(season, 1, 45)), (std::vector{1000, 1000, -1}));
    season.IsKorvelPassPlayer = true;
    EXPECT_EQ(Amounts(KorvelPassRewards::GetPlusMaxRankRewards(season, 42, 45)),
              (std::vector{2000, 1000, 2000, 1000, -1}));
}

// A pushed rank out of all reason (the highest int) lists a bounded number of repeating rewards, and the
// count of ranks never wraps.
TEST_F(Season, AnAbsurdRankListsABoundedNumberOfPlusRewards) {
    season.IsKorvelPassPlayer = true;
    const auto listed = KorvelPassRewards::GetPlusMaxRankRewards(season, 1, std::numeric_limits<int>::max());
    EXPECT_FALSE(listed.empty());
    EXPECT_LE(listed.size(), 3u * KorvelPassRewards::MAX_RANKS_AT_ONCE);
    EXPECT_TRUE(KorvelPassRewards::CheckRankForReward(season, 40, std::numeric_limits<int>::max()));
}

TEST_F(Season, OnlyRewardsThatAreNotTrophiesMakeARankPopup) {
    struct Case {
        int from, to;
        bool owner, expected;
    };
    for (const Case& c : {Case{4, 5, true, false},  // only the free trophy
                          Case{1, 2, false, true},  // free chips
                          Case{2, 4, false, false}, // paid chips without the pass
                          Case{2, 4, true, true},   // paid chips with it
                          Case{40, 41, true, false}, Case{41, 42, false, true}, Case{44, 45, false, true}}) {
        season.IsKorvelPassPlayer = c.owner;
        EXPECT_EQ(KorvelPassRewards::CheckRankForReward(season, c.from, c.to), c.expected)
            << c.from << "->" << c.to << " owner " << c.owner;
    }
}

TEST_F(Season, RewardListsOfARankRangeAndOfANewPass) {
    season.IsKorvelPassPlayer = true;
    // Ranks 2..6 of an owner: every table entry of the range (both free rewards of rank 2), ordered by rank.
    EXPECT_EQ(Amounts(KorvelPassRewards::GetRewardItemDetailDataList(season, false, 2, 6, 0)),
              (std::vector{100, 999, 30, -1, 60, 61}));
    // A pass just bought at rank 3 with 25 ranks: every paid reward, and free rewards only above rank 3.
    EXPECT_EQ(Amounts(KorvelPassRewards::GetRewardItemDetailDataList(season, true, 0, 28, 3)),
              (std::vector{30, -1, 60, 61}));
}

} // namespace
} // namespace Quendra
