/*
 * Describes the reply as the BaseTransactionResponse members plus one optional detail record of
 * its own, which can be unset.
 */
#include "records/web/reward_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& RewardResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<RewardResponse>(
        "QuendraService.RewardResponse", Quendra::JsonBase<BaseTransactionResponse>{},
        JsonField("RewardDetailData", &RewardResponse::RewardDetailData));
    return info;
}

} // namespace QuendraService
