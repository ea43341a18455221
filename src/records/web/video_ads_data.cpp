/*
 * Describes the list of placement settings for JSON; the list is a plain vector, so duplicate
 * placements are not ruled out here.
 */
#include "records/web/video_ads_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& VideoAdsData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<VideoAdsData>("QuendraService.VideoAdsData",
                                                               JsonField("VideoAds", &VideoAdsData::VideoAds));
    return info;
}

} // namespace QuendraService
