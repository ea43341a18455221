#pragma once
#include "records/web/challenge_reward_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "User/GetChallengeRewardData/".
struct ChallengeRewardResponse {
    std::int32_t UserStarCount = 0;
    std::optional<std::vector<QuendraService::ChallengeRewardData>> ChallengeRewardData;

    ChallengeRewardResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
