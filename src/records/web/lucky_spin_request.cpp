/*
 * Builds the lucky-spin request body and names its JSON keys.
 */
#include "records/web/lucky_spin_request.h"

#include "platform/json/json.h"

namespace QuendraService {

// In isAdsRequest(isAdsRequest) the outer name is the member and the inner one the parameter,
// which hides it.
LuckySpinRequest::LuckySpinRequest(Quendra::Guid luckySpinPackId, bool isAdsRequest)
    : LuckySpinPackId(luckySpinPackId), isAdsRequest(isAdsRequest) {}

const Quendra::JsonRecordInfo& LuckySpinRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<LuckySpinRequest>(
        "QuendraService.LuckySpinRequest", JsonField("LuckySpinPackId", &LuckySpinRequest::LuckySpinPackId),
        JsonField("isAdsRequest", &LuckySpinRequest::isAdsRequest));
    return info;
}

} // namespace QuendraService
