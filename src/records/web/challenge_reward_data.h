#pragma once
#include "records/web/item_detail_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One reward of a challenge set.
struct ChallengeRewardData {
    std::int32_t RequiredStarCount = 0;
    std::optional<QuendraService::ItemDetailData> ItemDetailData;

    ChallengeRewardData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
