#pragma once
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

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
