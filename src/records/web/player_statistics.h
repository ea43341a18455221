#pragma once
#include <cstdint>
#include "records/web/game_type.h"

#include <string>
#include <utility>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The figures of one game type.
struct PlayerStatistics {
    QuendraService::GameType GameType{};
    std::vector<std::pair<std::string, std::string>> StatsData;

    // Zero members; the JSON reader starts from it and sets the constructor members from their keys.
    PlayerStatistics() = default;
    // Sets GameType.
    explicit PlayerStatistics(QuendraService::GameType gameType);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
