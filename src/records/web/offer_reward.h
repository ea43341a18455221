#pragma once
#include "records/web/item_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Amounts and items of an offer reward.
struct OfferReward {
    std::int64_t ChipAmount = 0;
    std::int64_t GoldAmount = 0;
    std::optional<std::vector<QuendraService::ItemData>> Items;

    OfferReward() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
