#pragma once
#include "records/web/video_ad_data.h"

#include <cstdint>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The settings of every rewarded-video placement.
struct VideoAdsData {
    std::vector<QuendraService::VideoAdData> VideoAds;

    VideoAdsData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
