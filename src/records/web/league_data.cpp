#include "records/web/league_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LeagueData::JsonInfo() {
    using Quendra::JsonField;
    using R = LeagueData;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.LeagueData", JsonField("DivisionData", &R::DivisionData), JsonField("GroupId", &R::GroupId),
        JsonField("NextCalculationTime", &R::NextCalculationTime), JsonField("LeagueUsers", &R::LeagueUsers),
        JsonField("LeagueRewards", &R::LeagueRewards));
    return info;
}

} // namespace QuendraService
