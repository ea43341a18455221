/*
 * Flattens an owned item, its definition and its item type into one session record.
 */
#include "records/realtime/session_user_item_data.h"

#include "records/web/user_item_data.h"

namespace QuendraNetwork {

SessionUserItemData::SessionUserItemData(const QuendraService::UserItemData& owned)
    : Amount(owned.Amount), Equipped(owned.Equipped) {
    // Without a definition just Amount and Equipped are set; the rest keep their defaults.
    if (!owned.ItemData) return;
    const QuendraService::ItemData& item = *owned.ItemData;
    ItemId = item.ItemId;
    ItemClass = item.ItemClass;
    Name = item.Name;
    Description = item.Description;
    Power = item.Power;
    Spin = item.Spin;
    Helper = item.Helper;
    Time = item.Time;
    XPBoost = item.XPBoost;
    ImageName = item.ImageName;
    // An item without a type stays Numerable with MaxAmount -1.
    if (item.ItemType) {
        ShopItemType = item.ItemType->ShopItemType;
        MaxAmount = item.ItemType->ItemValue;
    }
}

} // namespace QuendraNetwork
