#include "records/web/leaderboard_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LeaderboardRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<LeaderboardRequest>(
        "QuendraService.LeaderboardRequest", JsonField("Location", &LeaderboardRequest::Location));
    return info;
}

} // namespace QuendraService
