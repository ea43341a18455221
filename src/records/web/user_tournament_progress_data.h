#pragma once
#include "records/web/game_type.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The player's progress in the tournament of one game type.
struct UserTournamentProgressData {
    QuendraService::GameType GameType{};
    std::optional<std::uint8_t> CurrentTierIndex;
    std::optional<std::uint8_t> CurrentRoundIndex;
    std::uint8_t MaxAchievedTierIndex = 0;

    UserTournamentProgressData() = default;

    // Takes the tier, round and best tier of progress; this record keeps its own GameType.
    void SetNewProgress(const UserTournamentProgressData& progress);
    // Leaves the tournament: clears the current tier and round, keeps the best tier reached.
    void RemoveProgress();

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
