#pragma once
#include "platform/json/date_time.h"
#include "records/web/video_ad_limit_type.h"
#include "records/web/video_ad_type.h"

#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The player's counter of one rewarded-video placement.
struct UserVideoAdsData {
    QuendraService::VideoAdType AdType{};
    QuendraService::VideoAdLimitType VideoAdLimitType{};
    std::int32_t CountRemaining = 0;
    Quendra::DateTime CoolsDownAt;

    UserVideoAdsData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
