#include "records/web/leaderboard_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LeaderboardData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<LeaderboardData>(
        "QuendraService.LeaderboardData", JsonField("RankingPlayers", &LeaderboardData::RankingPlayers),
        JsonField("User", &LeaderboardData::User),
        JsonField("NextCalculationTime", &LeaderboardData::NextCalculationTime));
    return info;
}

} // namespace QuendraService
