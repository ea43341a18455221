#pragma once
#include "records/web/item_data.h"
#include "records/web/shop_category_type.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A shop category and its items.
struct ShopItemData {
    QuendraService::ShopCategoryType ShopCategoryType{};
    std::optional<std::vector<QuendraService::ItemData>> Items;

    ShopItemData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
