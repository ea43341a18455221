#include "records/web/item_detail_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ItemDetailData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ItemDetailData>(
        "QuendraService.ItemDetailData", JsonField("ItemData", &ItemDetailData::ItemData),
        JsonField("TrophyItemData", &ItemDetailData::TrophyItemData),
        JsonField("ChipAmount", &ItemDetailData::ChipAmount), JsonField("GoldAmount", &ItemDetailData::GoldAmount),
        JsonField("StarAmount", &ItemDetailData::StarAmount), JsonField("XPAmount", &ItemDetailData::XPAmount));
    return info;
}

} // namespace QuendraService
