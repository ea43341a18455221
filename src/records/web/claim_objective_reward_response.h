#pragma once
#include "records/web/base_transaction_response.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/ClaimObjectiveReward"; FinalStars is the star total after the claim.
struct ClaimObjectiveRewardResponse : QuendraService::BaseTransactionResponse {
    ClaimObjectiveRewardResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
