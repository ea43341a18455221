#pragma once
#include "records/web/purchasable_item_data.h"

#include <cstdint>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Shop catalogue reply of the interface.
struct GetShopDataResponse {
    std::vector<QuendraService::PurchasableItemData> PurchasableItemDataList;

    GetShopDataResponse() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
