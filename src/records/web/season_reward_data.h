#pragma once
#include "records/web/item_detail_data.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One reward of a season-pass track.
struct SeasonRewardData {
    std::optional<QuendraService::ItemDetailData> RewardedItem;
    std::int16_t RequiredRank = 0;
    bool IsKorvelPassReward = false;
    std::string RewardId;

    SeasonRewardData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
