#pragma once
#include "records/web/item_data.h"
#include "records/web/trophy_item_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One reward or content line: an item, a trophy or an amount of a currency or XP.
struct ItemDetailData {
    std::optional<QuendraService::ItemData> ItemData;
    std::optional<QuendraService::TrophyItemData> TrophyItemData;
    std::int32_t ChipAmount = 0;
    std::int32_t GoldAmount = 0;
    std::int16_t StarAmount = 0;
    std::int32_t XPAmount = 0;

    ItemDetailData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
