#include "records/web/item_type_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ItemTypeData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ItemTypeData>(
        "QuendraService.ItemTypeData", JsonField("ShopItemType", &ItemTypeData::ShopItemType),
        JsonField("ItemValue", &ItemTypeData::ItemValue), JsonField("ItemDuration", &ItemTypeData::ItemDuration));
    return info;
}

} // namespace QuendraService
