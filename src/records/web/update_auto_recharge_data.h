#pragma once
#include "platform/json/guid.h"
#include "records/web/price_type.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One automatic-recharge choice; a null currency switches it off.
struct UpdateAutoRechargeData {
    Quendra::Guid ItemId;
    std::optional<QuendraService::PriceType> IsAutoRecharge;

    UpdateAutoRechargeData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
