#pragma once
#include <array>

namespace Quendra {

// The four item stats of a match player, each 0 to 10, from the raw sums of the equipped items.
class V2ItemStatData {
public:
    static constexpr int MaxStatCount = 10;
    static constexpr double MAX_RAW_STAT = 100.0;
    // Extra turn seconds by time stat.
    static constexpr std::array<int, 11> ExtraTimeTable{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    V2ItemStatData() = default;
    V2ItemStatData(int rawPower, int rawSpin, int rawHelper, int rawTime) {
        UpdateValues(rawPower, rawSpin, rawHelper, rawTime);
    }

    void UpdateValues(int rawPower, int rawSpin, int rawHelper, int rawTime);
    // A raw value divided by 10 (truncated) and clamped to 0..10.
    static int GetStatCount(int rawValue);
    // The extra turn seconds of a time stat clamped to 0..10.
    static int GetExtraTime(int timeStat);

    int Power = 0;
    int Spin = 0;
    int Helper = 0;
    int Time = 0;
};

} // namespace Quendra
