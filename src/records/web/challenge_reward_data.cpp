/*
 * Gives a reward's star threshold and item their JSON keys.
 */
#include "records/web/challenge_reward_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ChallengeRewardData::JsonInfo() {
    using Quendra::JsonField;
    // ItemDetailData is a single optional item here, while CalendarRewardData uses the same key
    // for a list.
    static const auto info = Quendra::JsonRecord<ChallengeRewardData>(
        "QuendraService.ChallengeRewardData", JsonField("RequiredStarCount", &ChallengeRewardData::RequiredStarCount),
        JsonField("ItemDetailData", &ChallengeRewardData::ItemDetailData));
    return info;
}

} // namespace QuendraService
