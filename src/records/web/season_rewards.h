#pragma once
#include "records/web/item_detail_data.h"
#include "records/web/season_reward_data.h"
#include "records/web/trophy_item_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The rewards of the season-pass ranks, with the repeating rewards past the last rank.
struct SeasonRewards {
    std::optional<std::vector<QuendraService::SeasonRewardData>> FreePassRewards;
    std::optional<std::vector<QuendraService::SeasonRewardData>> KorvelPassRewards;
    std::int16_t PlusFreePassInterval = 0;
    std::int16_t PlusKorvelPassInterval = 0;
    std::int16_t PlusTrophyInterval = 0;
    std::optional<QuendraService::ItemDetailData> PlusFreePassReward;
    std::optional<QuendraService::ItemDetailData> PlusKorvelPassReward;
    std::optional<QuendraService::TrophyItemData> PlusTrophyReward;

    SeasonRewards() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
