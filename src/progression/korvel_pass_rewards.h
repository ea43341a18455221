#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "records/web/item_detail_data.h"
#include "records/web/season_reward_data.h"

namespace QuendraService {
struct SeasonData;
struct SeasonRewards;
} // namespace QuendraService

namespace Quendra {

// The season pass's reward rules, shared by the reward track and the rank-and-reward screens. The server
// grants every reward; these only decide what the screens list and whether a rank change is worth a popup.
class KorvelPassRewards {
public:
    static constexpr int PAGE_SIZE = 5;
    // More ranks than any purchase or match brings at once; a list past it is cut there.
    static constexpr int MAX_RANKS_AT_ONCE = 1000;

    // What the screens read of the season: its table, its last table rank and whether the player owns the pass.
    struct Season {
        const QuendraService::SeasonRewards* Rewards = nullptr;
        int MaxSeasonLevel = 0;
        bool IsKorvelPassPlayer = false;
    };

    // The page (from 1) that shows a rank: rank / 5 rounded up.
    static int GetPage(int rank);
    // The free track keeps the first reward of each rank; the paid track every reward in list order.
    static std::map<int, QuendraService::SeasonRewardData> FreeRewardsByRank(
        const QuendraService::SeasonRewards& rewards);
    static std::map<int, std::vector<QuendraService::SeasonRewardData>> PaidRewardsByRank(
        const QuendraService::SeasonRewards& rewards);

    // A reward slot's marks: reached rewards show a tick, others a lock; paid rewards stay locked without the pass.
    struct SlotMarks {
        bool Locked = true;
        bool Ticked = false;
    };
    static SlotMarks MarksOf(const QuendraService::SeasonRewardData& reward, int rank, bool isKorvelPassPlayer);

    // The repeating rewards of the ranks startIndex..lastIndex above the last table rank, ranks ascending and
    // per rank paid plus reward (owners only), free plus reward, trophy.
    static std::vector<QuendraService::ItemDetailData> GetPlusMaxRankRewards(const Season& season, int startIndex,
                                                                             int lastIndex);
    // Whether ranks previousRank+1..currentRank bring anything but trophies.
    static bool CheckRankForReward(const Season& season, int previousRank, int currentRank);
    // The rewards a rank range reveals. With newInKorvelPass (the pass was just bought) every paid reward counts
    // and free rewards only above rankBeforeResponse.
    static std::vector<QuendraService::ItemDetailData> GetRewardItemDetailDataList(const Season& season,
                                                                                   bool newInKorvelPass, int startIndex,
                                                                                   int lastIndex,
                                                                                   int rankBeforeResponse);
};

} // namespace Quendra
