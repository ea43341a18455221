#pragma once
#include "platform/json/guid.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "videoad/getvideoadrechargeinfo".
struct VideoAdRechargeInfoRequest {
    std::optional<std::vector<Quendra::Guid>> ItemIds;

    VideoAdRechargeInfoRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
