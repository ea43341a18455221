#include "records/web/claim_objective_reward_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ClaimObjectiveRewardResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ClaimObjectiveRewardResponse>(
        "QuendraService.ClaimObjectiveRewardResponse", Quendra::JsonBase<BaseTransactionResponse>{});
    return info;
}

} // namespace QuendraService
