#pragma once
#include "platform/json/guid.h"
#include "records/web/item_detail_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One slot of a lucky-spin strip.
struct LuckySpinItemData {
    std::optional<QuendraService::ItemDetailData> ItemDetailData;
    std::int32_t ViewIndex = 0;
    std::int32_t SpinIndex = 0;
    Quendra::Guid LuckSpinItemId;

    LuckySpinItemData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
