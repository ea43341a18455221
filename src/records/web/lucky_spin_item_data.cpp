/*
 * Describes one strip slot to the JSON code, pairing each key with a member of the struct.
 */
#include "records/web/lucky_spin_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LuckySpinItemData::JsonInfo() {
    using Quendra::JsonField;
    // &LuckySpinItemData::ItemDetailData points to the member; the type of the same name lives in
    // the namespace.
    static const auto info = Quendra::JsonRecord<LuckySpinItemData>(
        "QuendraService.LuckySpinItemData", JsonField("ItemDetailData", &LuckySpinItemData::ItemDetailData),
        JsonField("ViewIndex", &LuckySpinItemData::ViewIndex), JsonField("SpinIndex", &LuckySpinItemData::SpinIndex),
        JsonField("LuckSpinItemId", &LuckySpinItemData::LuckSpinItemId));
    return info;
}

} // namespace QuendraService
