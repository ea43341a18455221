#pragma once
#include "records/web/update_auto_recharge_data.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "Items/SetAutoRecharge".
struct UpdateAutoRechargeRequest {
    std::optional<std::vector<QuendraService::UpdateAutoRechargeData>> UpdateAutoRechargeList;

    UpdateAutoRechargeRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
