/*
 * Gives the player's star count and the reward list their JSON keys.
 */
#include "records/web/challenge_reward_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ChallengeRewardResponse::JsonInfo() {
    using Quendra::JsonField;
    // The list's elements are ChargeRewardData's challenge counterpart, ChallengeRewardData, which
    // has its own JsonInfo().
    static const auto info = Quendra::JsonRecord<ChallengeRewardResponse>(
        "QuendraService.ChallengeRewardResponse", JsonField("UserStarCount", &ChallengeRewardResponse::UserStarCount),
        JsonField("ChallengeRewardData", &ChallengeRewardResponse::ChallengeRewardData));
    return info;
}

} // namespace QuendraService
