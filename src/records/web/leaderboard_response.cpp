#include "records/web/leaderboard_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LeaderboardResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<LeaderboardResponse>(
        "QuendraService.LeaderboardResponse", JsonField("Location", &LeaderboardResponse::Location),
        JsonField("LeaderboardData", &LeaderboardResponse::LeaderboardData));
    return info;
}

} // namespace QuendraService
