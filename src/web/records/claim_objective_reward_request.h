#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "user/ClaimObjectiveReward".
struct ClaimObjectiveRewardRequest {
    std::string UserObjectiveId;

    ClaimObjectiveRewardRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
