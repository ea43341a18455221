/*
 * Describes the claim reply for JSON, naming the transaction reply as its base before adding the
 * placement and the video counters.
 */
#include "records/web/video_ad_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& VideoAdResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<VideoAdResponse>(
        "QuendraService.VideoAdResponse", Quendra::JsonBase<BaseTransactionResponse>{},
        JsonField("Type", &VideoAdResponse::Type), JsonField("UserVideoAdsData", &VideoAdResponse::UserVideoAdsData));
    return info;
}

} // namespace QuendraService
