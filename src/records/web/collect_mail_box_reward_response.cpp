#include "records/web/collect_mail_box_reward_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& CollectMailBoxRewardResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<CollectMailBoxRewardResponse>(
        "QuendraService.CollectMailBoxRewardResponse", Quendra::JsonBase<BaseTransactionResponse>{});
    return info;
}

} // namespace QuendraService
