#pragma once
#include "platform/json/date_time.h"
#include "records/web/division_data.h"
#include "records/web/league_user_data.h"
#include "records/web/reward_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One league group: its division, players and rewards.
struct LeagueData {
    std::optional<QuendraService::DivisionData> DivisionData;
    std::int32_t GroupId = 0;
    Quendra::DateTime NextCalculationTime;
    std::optional<std::vector<QuendraService::LeagueUserData>> LeagueUsers;
    std::optional<std::vector<QuendraService::RewardData>> LeagueRewards;

    LeagueData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
