/*
 * Gives a calendar day's reward list and index their JSON keys.
 */
#include "records/web/calendar_reward_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& CalendarRewardData::JsonInfo() {
    using Quendra::JsonField;
    // ItemDetailData is the whole vector here, not one element, although it shares the element
    // type's name.
    static const auto info = Quendra::JsonRecord<CalendarRewardData>(
        "QuendraService.CalendarRewardData", JsonField("ItemDetailData", &CalendarRewardData::ItemDetailData),
        JsonField("Index", &CalendarRewardData::Index));
    return info;
}

} // namespace QuendraService
