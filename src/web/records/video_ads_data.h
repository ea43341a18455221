#pragma once
#include "web/records/video_ad_data.h"

#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The settings of every rewarded-video placement.
struct VideoAdsData {
    std::vector<QuendraService::VideoAdData> VideoAds;

    VideoAdsData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
