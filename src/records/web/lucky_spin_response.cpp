/*
 * Gives the JSON keys for the reply to a lucky spin, built once on first use.
 */
#include "records/web/lucky_spin_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LuckySpinResponse::JsonInfo() {
    using Quendra::JsonField;
    // Entries follow the header's declaration order, so a new member goes in the same place in
    // both.
    static const auto info = Quendra::JsonRecord<LuckySpinResponse>(
        "QuendraService.LuckySpinResponse", JsonField("FinalGold", &LuckySpinResponse::FinalGold),
        JsonField("FinalChips", &LuckySpinResponse::FinalChips),
        JsonField("SpinItemId", &LuckySpinResponse::SpinItemId));
    return info;
}

} // namespace QuendraService
