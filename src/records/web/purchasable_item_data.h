#pragma once
#include "platform/json/date_time.h"
#include "records/web/item_data.h"
#include "records/web/item_type_data.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// An item as the shop, the inventory and the recharge offers show it to this player.
struct PurchasableItemData {
    std::optional<QuendraService::ItemData> ItemData;
    std::optional<QuendraService::ItemTypeData> ItemType;
    std::int32_t ChipPrice = 0;
    std::int32_t GoldPrice = 0;
    bool IsNewOnShop = false;
    bool Owned = false;
    std::optional<Quendra::DateTime> ExpirationDate;
    std::optional<bool> IsAutoRecharge;
    std::int32_t CurrentAmount = 0;
    bool IsRecharge = false;

    PurchasableItemData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
