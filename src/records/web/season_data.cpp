/*
 * Describes the season's name, start, length and limits as JSON, with the counts held in 16-bit
 * members that reach at most 32767.
 */
#include "records/web/season_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& SeasonData::JsonInfo() {
    using Quendra::JsonField;
    // The entries follow the order of the struct's declarations, with StartDate between
    // MaxSeasonLevel and SeasonLengthAsDays; a new member needs its entry at the matching place to
    // keep that rule.
    static const auto info = Quendra::JsonRecord<SeasonData>(
        "QuendraService.SeasonData", JsonField("Name", &SeasonData::Name),
        JsonField("DailyMaxFreePassStarCount", &SeasonData::DailyMaxFreePassStarCount),
        JsonField("DailyMaxKorvelPassStarCount", &SeasonData::DailyMaxKorvelPassStarCount),
        JsonField("MaxSeasonLevel", &SeasonData::MaxSeasonLevel), JsonField("StartDate", &SeasonData::StartDate),
        JsonField("SeasonLengthAsDays", &SeasonData::SeasonLengthAsDays),
        JsonField("SeasonIndex", &SeasonData::SeasonIndex),
        JsonField("FreePassObjectiveCount", &SeasonData::FreePassObjectiveCount),
        JsonField("KorvelPassObjectiveCount", &SeasonData::KorvelPassObjectiveCount));
    return info;
}

} // namespace QuendraService
