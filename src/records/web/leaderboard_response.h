#pragma once
#include "records/web/leaderboard_data.h"

#include <cstdint>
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

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
