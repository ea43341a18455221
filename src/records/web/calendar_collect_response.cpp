/*
 * Gives the five members of the calendar collection reply their JSON keys.
 */
#include "records/web/calendar_collect_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& CalendarCollectResponse::JsonInfo() {
    using Quendra::JsonField;
    // There is no JsonBase here: the balances are members of this record, and the gold key is
    // FinalGold, while BaseTransactionResponse uses FinalGolds.
    static const auto info = Quendra::JsonRecord<CalendarCollectResponse>(
        "QuendraService.CalendarCollectResponse",
        JsonField("CalendarRewardItemData", &CalendarCollectResponse::CalendarRewardItemData),
        JsonField("StreakIndex", &CalendarCollectResponse::StreakIndex),
        JsonField("RemainingTime", &CalendarCollectResponse::RemainingTime),
        JsonField("FinalChips", &CalendarCollectResponse::FinalChips),
        JsonField("FinalGold", &CalendarCollectResponse::FinalGold));
    return info;
}

} // namespace QuendraService
