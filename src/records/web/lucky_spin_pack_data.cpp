/*
 * Lists the JSON keys of a lucky-spin pack, while the slots inside Items are described by the
 * table of LuckySpinItemData.
 */
#include "records/web/lucky_spin_pack_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LuckySpinPackData::JsonInfo() {
    using Quendra::JsonField;
    // JsonNullMembers has no entry because it records how members arrived and is not a key itself.
    static const auto info = Quendra::JsonRecord<LuckySpinPackData>(
        "QuendraService.LuckySpinPackData", JsonField("Items", &LuckySpinPackData::Items),
        JsonField("PriceAmount", &LuckySpinPackData::PriceAmount),
        JsonField("PriceType", &LuckySpinPackData::PriceType), JsonField("PackType", &LuckySpinPackData::PackType),
        JsonField("Name", &LuckySpinPackData::Name), JsonField("LuckySpinPackId", &LuckySpinPackData::LuckySpinPackId));
    return info;
}

} // namespace QuendraService
