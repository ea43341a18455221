#pragma once
#include "records/web/chest_item_data.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "items/GetChestInfo/": every possible content of the chest.
struct GetChestInfoResponse {
    std::optional<std::vector<QuendraService::ChestItemData>> ChestItemList;
    bool AvailableForSale = false;

    GetChestInfoResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
