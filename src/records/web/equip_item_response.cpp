#include "records/web/equip_item_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& EquipItemResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<EquipItemResponse>(
        "QuendraService.EquipItemResponse", JsonField("ItemData", &EquipItemResponse::ItemData),
        JsonField("IsEquipped", &EquipItemResponse::IsEquipped));
    return info;
}

} // namespace QuendraService
