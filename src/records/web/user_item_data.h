#pragma once
#include "platform/json/date_time.h"
#include "records/web/item_data.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One item owned by a player: the catalogue item, its expiry, amount, equipped flag and automatic recharge.
struct UserItemData {
    std::optional<QuendraService::ItemData> ItemData;
    std::optional<Quendra::DateTime> ExpireTime;
    std::int32_t Amount = 0;
    bool Equipped = false;
    std::optional<QuendraService::PriceType> AutoRecharge;

    UserItemData() = default;
    UserItemData(std::optional<QuendraService::ItemData> itemData, std::optional<Quendra::DateTime> expireTime,
                 std::int32_t amount, bool equipped, std::optional<QuendraService::PriceType> autoRecharge)
        : ItemData(std::move(itemData)),
          ExpireTime(expireTime),
          Amount(amount),
          Equipped(equipped),
          AutoRecharge(autoRecharge) {}

    // Whether the item is used up, by its sale kind: a periodic item once ExpireTime has passed (never without one),
    // a charged item with no charges left; a permanent item never; any other kind (numerable, bundle) always.
    bool IsDepleted() const;
    // The same test against a given UTC time.
    bool IsDepleted(Quendra::DateTime utcNow) const;
    // Whether item is the catalogue item of this owned item: same ItemId and same shop kind.
    bool Equals(const QuendraService::ItemData& item) const;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
