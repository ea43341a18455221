/*
 * Describes the recharge query for JSON; its id list is optional, so no list and an empty list
 * remain distinct states.
 */
#include "records/web/video_ad_recharge_info_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& VideoAdRechargeInfoRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<VideoAdRechargeInfoRequest>(
        "QuendraService.VideoAdRechargeInfoRequest", JsonField("ItemIds", &VideoAdRechargeInfoRequest::ItemIds));
    return info;
}

} // namespace QuendraService
