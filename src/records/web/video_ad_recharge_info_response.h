#pragma once
#include "platform/json/guid.h"

#include <cstdint>
#include <map>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "videoad/getvideoadrechargeinfo": charges one video gives each item.
struct VideoAdRechargeInfoResponse {
    std::map<Quendra::Guid, std::int32_t> RechargeAmounts;

    VideoAdRechargeInfoResponse() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
