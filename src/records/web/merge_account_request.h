#pragma once
#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The player's answer to an offered account merge ("user/mergeaccount/").
struct MergeAccountRequest {
    bool MergeApproved = false;
    std::string DeviceId;

    MergeAccountRequest() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
