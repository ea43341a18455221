#pragma once
#include "records/web/league_user_data.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "korvelrelation/getfriendsranking/".
struct FriendsRankingData {
    std::optional<std::vector<QuendraService::LeagueUserData>> RankingPlayers;

    FriendsRankingData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
