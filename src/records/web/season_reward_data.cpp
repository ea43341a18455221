/*
 * Describes one reward of a season track: the item is optional and can be unset, while the rank
 * starts at 0 and the pass flag at false.
 */
#include "records/web/season_reward_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& SeasonRewardData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<SeasonRewardData>(
        "QuendraService.SeasonRewardData", JsonField("RewardedItem", &SeasonRewardData::RewardedItem),
        JsonField("RequiredRank", &SeasonRewardData::RequiredRank),
        JsonField("IsKorvelPassReward", &SeasonRewardData::IsKorvelPassReward),
        JsonField("RewardId", &SeasonRewardData::RewardId));
    return info;
}

} // namespace QuendraService
