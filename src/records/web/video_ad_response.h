#pragma once
#include "records/web/base_transaction_response.h"
#include "records/web/user_video_ads_data.h"
#include "records/web/video_ad_type.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of the video-reward claim.
struct VideoAdResponse : QuendraService::BaseTransactionResponse {
    QuendraService::VideoAdType Type{};
    std::optional<std::vector<QuendraService::UserVideoAdsData>> UserVideoAdsData;

    VideoAdResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
