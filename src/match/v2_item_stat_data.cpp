/*
 * Turns raw item sums into small stats and looks up extra time.
 */
#include "match/v2_item_stat_data.h"

#include <algorithm>

namespace Quendra {

void V2ItemStatData::UpdateValues(int rawPower, int rawSpin, int rawHelper, int rawTime) {
    Power = GetStatCount(rawPower);
    Spin = GetStatCount(rawSpin);
    Helper = GetStatCount(rawHelper);
    Time = GetStatCount(rawTime);
}

// Integer division drops the remainder: 59 gives 5, while 250 is held at 10 and -15 at 0.
int V2ItemStatData::GetStatCount(int rawValue) { return std::clamp(rawValue / 10, 0, MaxStatCount); }

int V2ItemStatData::GetExtraTime(int timeStat) {
    return ExtraTimeTable[static_cast<std::size_t>(std::clamp(timeStat, 0, MaxStatCount))];
}

} // namespace Quendra
