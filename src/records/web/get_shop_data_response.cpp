#include "records/web/get_shop_data_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GetShopDataResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<GetShopDataResponse>(
        "QuendraService.GetShopDataResponse",
        JsonField("PurchasableItemDataList", &GetShopDataResponse::PurchasableItemDataList));
    return info;
}

} // namespace QuendraService
