#pragma once
#include "web/records/game_type.h"

#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "user/GetPlayerStatistics".
struct PlayerStatisticsRequest {
    std::string UserId;
    std::optional<QuendraService::GameType> GameType;

    PlayerStatisticsRequest() = default;
    // Every member in declaration order.
    PlayerStatisticsRequest(std::string userId, std::optional<QuendraService::GameType> gameType);

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
