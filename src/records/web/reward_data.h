#pragma once
#include "records/web/price_type.h"

#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One league reward.
struct RewardData {
    QuendraService::PriceType RewardType{};
    std::int32_t RewardAmount = 0;
    std::int32_t Rank = 0;

    RewardData() = default;
    // Every member in declaration order.
    RewardData(QuendraService::PriceType rewardType, std::int32_t rewardAmount, std::int32_t rank);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
