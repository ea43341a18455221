#include "records/web/friends_ranking_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& FriendsRankingData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<FriendsRankingData>(
        "QuendraService.FriendsRankingData", JsonField("RankingPlayers", &FriendsRankingData::RankingPlayers));
    return info;
}

} // namespace QuendraService
