#pragma once
#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The player's season-pass progress.
struct UserSeasonProgressData {
    std::int16_t TotalStarsGained = 0;
    bool IsKorvelPassPlayer = false;
    bool IsNewSeasonUser = false;
    bool IsObjectiveReplacedThisDay = false;
    bool IsUserHaveFreeRankForNewSeason = false;

    UserSeasonProgressData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
