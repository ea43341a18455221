#pragma once
#include "records/web/item_class_type.h"
#include "records/web/shop_category_type.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Shop catalogue query of the interface.
struct GetShopDataRequest {
    QuendraService::ShopCategoryType ShopCategoryType{};
    std::optional<std::vector<QuendraService::ItemClassType>> ItemClassTypeList;

    GetShopDataRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
