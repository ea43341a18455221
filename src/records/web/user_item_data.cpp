/*
 * Ties an owned item to its JSON form and answers two questions about it. Depletion depends on the
 * catalogue item's sale kind and a UTC time; the match compares id and kind.
 */
#include "records/web/user_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UserItemData::JsonInfo() {
    using Quendra::JsonField;
    using R = UserItemData;
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.UserItemData", JsonField("ItemData", &R::ItemData),
                               JsonField("ExpireTime", &R::ExpireTime), JsonField("Amount", &R::Amount),
                               JsonField("Equipped", &R::Equipped), JsonField("AutoRecharge", &R::AutoRecharge));
    return info;
}

bool UserItemData::IsDepleted() const { return IsDepleted(Quendra::DateTime::UtcNow()); }

bool UserItemData::IsDepleted(Quendra::DateTime utcNow) const {
    // A missing item or item type falls back to the enum's zero value and is judged as that kind.
    const ShopItemType kind = ItemData && ItemData->ItemType ? ItemData->ItemType->ShopItemType : ShopItemType{};
    switch (kind) {
    // The comparison is strict, so an item expiring at 12:00:00 is still usable at exactly
    // 12:00:00.
    case ShopItemType::Periodic: return ExpireTime.has_value() && *ExpireTime < utcNow;
    case ShopItemType::Charged: return Amount <= 0;
    case ShopItemType::Permanent: return false;
    default: return true;
    }
}

bool UserItemData::Equals(const QuendraService::ItemData& item) const {
    if (!ItemData || ItemData->ItemId != item.ItemId) return false;
    const auto kindOf = [](const QuendraService::ItemData& data) {
        return data.ItemType ? std::optional(data.ItemType->ShopItemType) : std::nullopt;
    };
    // Two items that both lack a type compare equal; one missing type against a present one does
    // not.
    return kindOf(*ItemData) == kindOf(item);
}

} // namespace QuendraService
