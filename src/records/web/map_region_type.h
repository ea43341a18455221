#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A region of the region-conquest map.
#define QUENDRA_MAP_REGION_TYPE_MEMBERS(X) \
    X(Africa, 0)                           \
    X(Asia, 1)                             \
    X(EasternEurope, 2)                    \
    X(SouthAmerica, 3)                     \
    X(NorthAmerica, 4)                     \
    X(WesternEurope, 5)                    \
    X(MapRegionTypeMax, 6)
enum class MapRegionType : std::int32_t { QUENDRA_MAP_REGION_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of MapRegionType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(MapRegionType, QUENDRA_MAP_REGION_TYPE_MEMBERS)
#undef QUENDRA_MAP_REGION_TYPE_MEMBERS

} // namespace QuendraService
