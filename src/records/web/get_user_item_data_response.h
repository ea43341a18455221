#pragma once
#include "records/web/purchasable_item_data.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "Items/GetUserItems": the player's items of the asked classes.
struct GetUserItemDataResponse {
    std::optional<std::vector<QuendraService::PurchasableItemData>> UserItems;

    GetUserItemDataResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
