#pragma once
#include "records/web/game_type.h"

#include <cstdint>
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

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
