#include "records/web/update_auto_recharge_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UpdateAutoRechargeData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<UpdateAutoRechargeData>(
        "QuendraService.UpdateAutoRechargeData", JsonField("ItemId", &UpdateAutoRechargeData::ItemId),
        JsonField("IsAutoRecharge", &UpdateAutoRechargeData::IsAutoRecharge));
    return info;
}

} // namespace QuendraService
