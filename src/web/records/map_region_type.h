#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A region of the region-conquest map.
enum class MapRegionType : std::int32_t {
    Africa = 0,
    Asia = 1,
    EasternEurope = 2,
    SouthAmerica = 3,
    NorthAmerica = 4,
    WesternEurope = 5,
    MapRegionTypeMax = 6,
};

// The members of MapRegionType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(MapRegionType) {
    return std::to_array<Quendra::JsonEnumEntry<MapRegionType>>({
        {MapRegionType::Africa, "Africa"},
        {MapRegionType::Asia, "Asia"},
        {MapRegionType::EasternEurope, "EasternEurope"},
        {MapRegionType::SouthAmerica, "SouthAmerica"},
        {MapRegionType::NorthAmerica, "NorthAmerica"},
        {MapRegionType::WesternEurope, "WesternEurope"},
        {MapRegionType::MapRegionTypeMax, "MapRegionTypeMax"},
    });
}

} // namespace QuendraService
