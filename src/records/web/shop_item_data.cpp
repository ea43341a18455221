/*
 * Ties a category to its optional item list; a default-constructed record holds category 0, which
 * matches no listed ShopCategoryType, as those start at 9.
 */
#include "records/web/shop_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ShopItemData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ShopItemData>(
        "QuendraService.ShopItemData", JsonField("ShopCategoryType", &ShopItemData::ShopCategoryType),
        JsonField("Items", &ShopItemData::Items));
    return info;
}

} // namespace QuendraService
