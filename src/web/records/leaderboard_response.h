#pragma once
#include "web/records/leaderboard_data.h"

#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of the leaderboard routes.
struct LeaderboardResponse {
    std::string Location;
    std::optional<QuendraService::LeaderboardData> LeaderboardData;

    LeaderboardResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
