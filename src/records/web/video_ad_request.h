#pragma once
#include "platform/json/guid.h"
#include "records/web/video_ad_type.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of the video-reward claim.
struct VideoAdRequest {
    QuendraService::VideoAdType Type{};
    std::optional<Quendra::Guid> ItemId;

    VideoAdRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
