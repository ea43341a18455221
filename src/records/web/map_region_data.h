#pragma once
#include "platform/json/date_time.h"

#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Region-conquest state of a profile; bit i of MapRegionFlag is set when MapRegionType i is conquered.
struct MapRegionData {
    Quendra::DateTime CountryGameEndTime;
    bool RewardGiven = false;
    std::uint8_t MapRegionFlag = 0;

    MapRegionData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
