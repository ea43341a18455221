/*
 * Fills a reward from its type, amount and rank, and describes those three as JSON keys.
 */
#include "records/web/reward_data.h"

#include "platform/json/json.h"

namespace QuendraService {

// The amount comes before the rank, and both are std::int32_t, so swapping them still compiles. A
// default-constructed reward has type Chip, the member with value 0.
RewardData::RewardData(QuendraService::PriceType rewardType, std::int32_t rewardAmount, std::int32_t rank)
    : RewardType(rewardType), RewardAmount(rewardAmount), Rank(rank) {}

const Quendra::JsonRecordInfo& RewardData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<RewardData>(
        "QuendraService.RewardData", JsonField("RewardType", &RewardData::RewardType),
        JsonField("RewardAmount", &RewardData::RewardAmount), JsonField("Rank", &RewardData::Rank));
    return info;
}

} // namespace QuendraService
