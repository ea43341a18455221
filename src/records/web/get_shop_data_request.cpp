#include "records/web/get_shop_data_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GetShopDataRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<GetShopDataRequest>(
        "QuendraService.GetShopDataRequest", JsonField("ShopCategoryType", &GetShopDataRequest::ShopCategoryType),
        JsonField("ItemClassTypeList", &GetShopDataRequest::ItemClassTypeList));
    return info;
}

} // namespace QuendraService
