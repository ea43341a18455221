#pragma once
#include "records/web/shop_item_type.h"

#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// How an item is sold and consumed.
struct ItemTypeData {
    QuendraService::ShopItemType ShopItemType{};
    std::int32_t ItemValue = 0;
    std::int32_t ItemDuration = 0;

    ItemTypeData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
