/*
 * Describes the recharge reply for JSON; amounts are keyed by item id, so an item has at most one
 * amount.
 */
#include "records/web/video_ad_recharge_info_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& VideoAdRechargeInfoResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<VideoAdRechargeInfoResponse>(
        "QuendraService.VideoAdRechargeInfoResponse",
        JsonField("RechargeAmounts", &VideoAdRechargeInfoResponse::RechargeAmounts));
    return info;
}

} // namespace QuendraService
