#pragma once
#include "records/web/player_statistics.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/GetPlayerStatistics".
struct PlayerStatisticsResponse {
    std::optional<std::vector<QuendraService::PlayerStatistics>> PlayerStatistics;

    PlayerStatisticsResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
