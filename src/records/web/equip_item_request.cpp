#include "records/web/equip_item_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& EquipItemRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<EquipItemRequest>("QuendraService.EquipItemRequest",
                                                                   JsonField("ItemData", &EquipItemRequest::ItemData),
                                                                   JsonField("Equip", &EquipItemRequest::Equip));
    return info;
}

} // namespace QuendraService
