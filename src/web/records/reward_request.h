#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Identity of a reward.
struct RewardRequest {
    std::string RewardId;

    RewardRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
