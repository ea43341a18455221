/*
 * Maps the lucky-spin pack list to its JSON key in a table that is built once and then reused.
 */
#include "records/web/lucky_spin_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LuckySpinData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<LuckySpinData>(
        "QuendraService.LuckySpinData", JsonField("LuckySpinPacks", &LuckySpinData::LuckySpinPacks));
    return info;
}

} // namespace QuendraService
