#include "records/web/collect_mail_box_reward_request.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

CollectMailBoxRewardRequest::CollectMailBoxRewardRequest(std::string mailBoxItemId)
    : MailBoxItemId(std::move(mailBoxItemId)) {}

const Quendra::JsonRecordInfo& CollectMailBoxRewardRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<CollectMailBoxRewardRequest>(
        "QuendraService.CollectMailBoxRewardRequest",
        JsonField("MailBoxItemId", &CollectMailBoxRewardRequest::MailBoxItemId));
    return info;
}

} // namespace QuendraService
