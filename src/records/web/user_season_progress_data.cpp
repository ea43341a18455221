/*
 * Describes the season progress record to the JSON layer, pairing member names with fields.
 */
#include "records/web/user_season_progress_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UserSeasonProgressData::JsonInfo() {
    using Quendra::JsonField;
    // Initialised once, on the first call, even when threads race to it. The names are matched as
    // text, so their unusual wording has to stay as it is.
    static const auto info = Quendra::JsonRecord<UserSeasonProgressData>(
        "QuendraService.UserSeasonProgressData",
        JsonField("TotalStarsGained", &UserSeasonProgressData::TotalStarsGained),
        JsonField("IsKorvelPassPlayer", &UserSeasonProgressData::IsKorvelPassPlayer),
        JsonField("IsNewSeasonUser", &UserSeasonProgressData::IsNewSeasonUser),
        JsonField("IsObjectiveReplacedThisDay", &UserSeasonProgressData::IsObjectiveReplacedThisDay),
        JsonField("IsUserHaveFreeRankForNewSeason", &UserSeasonProgressData::IsUserHaveFreeRankForNewSeason));
    return info;
}

} // namespace QuendraService
