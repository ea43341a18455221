#pragma once
#include "records/web/video_ad_type.h"

#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Settings of one rewarded-video placement.
struct VideoAdData {
    QuendraService::VideoAdType Type{};
    std::int32_t DailyLimit = 0;
    std::int32_t Cooldown = 0;
    float Value = 0.0f;

    VideoAdData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
