#include "records/web/claim_objective_reward_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ClaimObjectiveRewardRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ClaimObjectiveRewardRequest>(
        "QuendraService.ClaimObjectiveRewardRequest",
        JsonField("UserObjectiveId", &ClaimObjectiveRewardRequest::UserObjectiveId));
    return info;
}

} // namespace QuendraService
