/*
 * Works out what a season's reward table, and the repeating rewards beyond its last rank, give for
 * a rank or a range of ranks. Nothing is remembered between calls: results depend on the arguments
 * alone. CheckRankForReward and GetRewardItemDetailDataList read the free and paid lists through
 * Listed and pass the ranks above the table to GetPlusMaxRankRewards, so both treat the repeating
 * rewards alike. A season without a table yields an empty list or false.
 */
#include "progression/korvel_pass_rewards.h"

#include <algorithm>

#include "frame/log/logger.h"
#include "records/web/season_rewards.h"

namespace Quendra {

using QuendraService::ItemDetailData;
using QuendraService::SeasonRewardData;

namespace {

// Lets callers loop over an absent list as if it were empty. The result refers into the optional
// or to the static empty vector, so the optional must outlive it.
const std::vector<SeasonRewardData>& Listed(const std::optional<std::vector<SeasonRewardData>>& list) {
    static const std::vector<SeasonRewardData> none;
    return list ? *list : none;
}

// The interval is tested first because a remainder by zero is undefined; zero or less switches the
// reward off.
bool IsMultiple(int rank, int interval) { return interval > 0 && rank % interval == 0; }

} // namespace

// Adding PAGE_SIZE - 1 makes the integer division round up: rank 5 gives 9 / 5 = 1, rank 6 gives
// 10 / 5 = 2.
int KorvelPassRewards::GetPage(int rank) { return rank <= 0 ? 0 : (rank + PAGE_SIZE - 1) / PAGE_SIZE; }

std::map<int, SeasonRewardData> KorvelPassRewards::FreeRewardsByRank(const QuendraService::SeasonRewards& rewards) {
    std::map<int, SeasonRewardData> byRank;
    // emplace leaves an existing key alone, so a later reward of the same rank is dropped.
    for (const SeasonRewardData& reward : Listed(rewards.FreePassRewards)) byRank.emplace(reward.RequiredRank, reward);
    return byRank;
}

std::map<int, std::vector<SeasonRewardData>> KorvelPassRewards::PaidRewardsByRank(
    const QuendraService::SeasonRewards& rewards) {
    std::map<int, std::vector<SeasonRewardData>> byRank;
    for (const SeasonRewardData& reward : Listed(rewards.KorvelPassRewards))
        byRank[reward.RequiredRank].push_back(reward);
    return byRank;
}

KorvelPassRewards::SlotMarks KorvelPassRewards::MarksOf(const SeasonRewardData& reward, int rank,
                                                        bool isKorvelPassPlayer) {
    // Ownership is tested before rank: a paid reward of rank 10 stays locked for a non-owner at
    // rank 50.
    if (reward.IsKorvelPassReward && !isKorvelPassPlayer) return {true, false};
    const bool reached = rank >= reward.RequiredRank;
    return {!reached, reached};
}

std::vector<ItemDetailData> KorvelPassRewards::GetPlusMaxRankRewards(const Season& season, int startIndex,
                                                                     int lastIndex) {
    std::vector<ItemDetailData> list;
    if (!season.Rewards || lastIndex <= season.MaxSeasonLevel) return list;
    const QuendraService::SeasonRewards& rewards = *season.Rewards;
    // The sum is made in 64 bits so that it cannot overflow. With a last table rank of 50 and a
    // range of 48 to 53, first becomes 51.
    const int first = static_cast<int>(std::max<std::int64_t>(startIndex, std::int64_t{season.MaxSeasonLevel} + 1));
    // A rank out of all reason (a bad push) lists no more than a purchase could bring, and never wraps.
    if (std::int64_t{lastIndex} - first >= MAX_RANKS_AT_ONCE) {
        Logger::LogError("KorvelPassRewards: " + std::to_string(lastIndex - first + 1) +
                         " ranks at once; only the first " + std::to_string(MAX_RANKS_AT_ONCE) + " are listed");
        // Both ends are inclusive, hence the - 1: from rank 51 the list ends at 1050, which is
        // 1000 ranks.
        lastIndex = first + MAX_RANKS_AT_ONCE - 1;
    }
    // The three tests are independent, so one rank can add several entries. With a last table rank
    // of 50 and paid, free and trophy intervals of 2, 5 and 10, rank 60 gives an owner all three
    // and rank 55 the free one alone.
    for (int rank = first; rank <= lastIndex; ++rank) {
        if (season.IsKorvelPassPlayer && rewards.PlusKorvelPassReward &&
            IsMultiple(rank, rewards.PlusKorvelPassInterval))
            list.push_back(*rewards.PlusKorvelPassReward);
        if (rewards.PlusFreePassReward && IsMultiple(rank, rewards.PlusFreePassInterval))
            list.push_back(*rewards.PlusFreePassReward);
        if (rewards.PlusTrophyReward && IsMultiple(rank, rewards.PlusTrophyInterval)) {
            // The trophy is wrapped in an item with TrophyItemData set, the mark by which
            // CheckRankForReward leaves trophies out.
            ItemDetailData trophy;
            trophy.TrophyItemData = *rewards.PlusTrophyReward;
            list.push_back(trophy);
        }
    }
    return list;
}

bool KorvelPassRewards::CheckRankForReward(const Season& season, int previousRank, int currentRank) {
    if (!season.Rewards) return false;
    // The old rank is excluded and the new one included: going from 4 to 6 counts rewards of ranks
    // 5 and 6. An entry without an item does not count.
    auto earns = [&](const std::vector<SeasonRewardData>& list) {
        return std::any_of(list.begin(), list.end(), [&](const SeasonRewardData& reward) {
            return previousRank < reward.RequiredRank && reward.RequiredRank <= currentRank && reward.RewardedItem &&
                   !reward.RewardedItem->TrophyItemData;
        });
    };
    if (earns(Listed(season.Rewards->FreePassRewards))) return true;
    if (season.IsKorvelPassPlayer && earns(Listed(season.Rewards->KorvelPassRewards))) return true;
    // Past this line previousRank is below currentRank, so previousRank + 1 cannot overflow.
    if (currentRank <= previousRank) return false;
    const auto plus = GetPlusMaxRankRewards(season, previousRank + 1, currentRank);
    return std::any_of(plus.begin(), plus.end(), [](const ItemDetailData& item) { return !item.TrophyItemData; });
}

std::vector<ItemDetailData> KorvelPassRewards::GetRewardItemDetailDataList(const Season& season, bool newInKorvelPass,
                                                                           int startIndex, int lastIndex,
                                                                           int rankBeforeResponse) {
    std::vector<ItemDetailData> list;
    if (!season.Rewards) return list;
    const auto& free = Listed(season.Rewards->FreePassRewards);
    const auto& paid = Listed(season.Rewards->KorvelPassRewards);
    std::vector<SeasonRewardData> candidates;
    // All paid rewards become candidates here, but the range test further down still drops those
    // outside startIndex..lastIndex.
    if (newInKorvelPass) {
        for (const auto& reward : free)
            if (rankBeforeResponse < reward.RequiredRank && reward.RequiredRank <= lastIndex)
                candidates.push_back(reward);
        candidates.insert(candidates.end(), paid.begin(), paid.end());
    } else {
        if (season.IsKorvelPassPlayer) candidates = paid;
        candidates.insert(candidates.end(), free.begin(), free.end());
    }
    // The sort is stable, so rewards of one rank keep the order they were added in: free before
    // paid after a purchase, paid before free otherwise.
    std::stable_sort(candidates.begin(), candidates.end(), [](const SeasonRewardData& a, const SeasonRewardData& b) {
        return a.RequiredRank < b.RequiredRank;
    });
    for (const auto& reward : candidates)
        if (startIndex <= reward.RequiredRank && reward.RequiredRank <= lastIndex && reward.RewardedItem)
            list.push_back(*reward.RewardedItem);
    // Here newInKorvelPass plays no part: the paid repeating reward depends on
    // season.IsKorvelPassPlayer.
    const auto plus = GetPlusMaxRankRewards(season, startIndex, lastIndex);
    list.insert(list.end(), plus.begin(), plus.end());
    return list;
}

} // namespace Quendra
