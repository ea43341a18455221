#pragma once
#include "platform/json/date_time.h"
#include "records/web/league_user_data.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One ranking.
struct LeaderboardData {
    std::optional<std::vector<QuendraService::LeagueUserData>> RankingPlayers;
    std::optional<QuendraService::LeagueUserData> User;
    Quendra::DateTime NextCalculationTime;

    LeaderboardData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
