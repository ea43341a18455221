#include "records/web/chest_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ChestItemData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ChestItemData>("QuendraService.ChestItemData",
                                                                JsonField("ItemDetails", &ChestItemData::ItemDetails),
                                                                JsonField("ViewIndex", &ChestItemData::ViewIndex));
    return info;
}

} // namespace QuendraService
