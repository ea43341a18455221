/*
 * Describes a shop entry that mixes nested optional records with plain numbers and flags, so that
 * only some members can be unset.
 */
#include "records/web/purchasable_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PurchasableItemData::JsonInfo() {
    using Quendra::JsonField;
    // IsAutoRecharge has three states (unset, false, true), unlike the plain bools Owned and
    // IsRecharge. The key strings are separate from the member pointers, so renaming a C++ member
    // leaves its JSON key as it was.
    static const auto info = Quendra::JsonRecord<PurchasableItemData>(
        "QuendraService.PurchasableItemData", JsonField("ItemData", &PurchasableItemData::ItemData),
        JsonField("ItemType", &PurchasableItemData::ItemType), JsonField("ChipPrice", &PurchasableItemData::ChipPrice),
        JsonField("GoldPrice", &PurchasableItemData::GoldPrice),
        JsonField("IsNewOnShop", &PurchasableItemData::IsNewOnShop), JsonField("Owned", &PurchasableItemData::Owned),
        JsonField("ExpirationDate", &PurchasableItemData::ExpirationDate),
        JsonField("IsAutoRecharge", &PurchasableItemData::IsAutoRecharge),
        JsonField("CurrentAmount", &PurchasableItemData::CurrentAmount),
        JsonField("IsRecharge", &PurchasableItemData::IsRecharge));
    return info;
}

} // namespace QuendraService
