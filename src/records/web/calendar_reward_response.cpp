/*
 * Gives the reward calendar's days, streak and remaining time their JSON keys.
 */
#include "records/web/calendar_reward_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& CalendarRewardResponse::JsonInfo() {
    using Quendra::JsonField;
    // All three members are optionals, so the field types passed on here include the empty state.
    static const auto info = Quendra::JsonRecord<CalendarRewardResponse>(
        "QuendraService.CalendarRewardResponse",
        JsonField("CalendarItemPerDays", &CalendarRewardResponse::CalendarItemPerDays),
        JsonField("DayStreak", &CalendarRewardResponse::DayStreak),
        JsonField("RemainingTime", &CalendarRewardResponse::RemainingTime));
    return info;
}

} // namespace QuendraService
