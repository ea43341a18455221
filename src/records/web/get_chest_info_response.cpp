#include "records/web/get_chest_info_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GetChestInfoResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<GetChestInfoResponse>(
        "QuendraService.GetChestInfoResponse", JsonField("ChestItemList", &GetChestInfoResponse::ChestItemList),
        JsonField("AvailableForSale", &GetChestInfoResponse::AvailableForSale));
    return info;
}

} // namespace QuendraService
