#pragma once
#include "web/records/purchasable_item_data.h"

#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Shop catalogue reply of the interface.
struct GetShopDataResponse {
    std::vector<QuendraService::PurchasableItemData> PurchasableItemDataList;

    GetShopDataResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
