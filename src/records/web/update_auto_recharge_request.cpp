#include "records/web/update_auto_recharge_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UpdateAutoRechargeRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<UpdateAutoRechargeRequest>(
        "QuendraService.UpdateAutoRechargeRequest",
        JsonField("UpdateAutoRechargeList", &UpdateAutoRechargeRequest::UpdateAutoRechargeList));
    return info;
}

} // namespace QuendraService
