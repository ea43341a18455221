/*
 * Pairs the region-conquest members with their JSON keys.
 */
#include "records/web/map_region_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& MapRegionData::JsonInfo() {
    using Quendra::JsonField;
    using R = MapRegionData;
    // MapRegionFlag packs the regions as bits: Asia (1) and SouthAmerica (3) conquered give 2 + 8
    // = 10.
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.MapRegionData", JsonField("CountryGameEndTime", &R::CountryGameEndTime),
        JsonField("RewardGiven", &R::RewardGiven), JsonField("MapRegionFlag", &R::MapRegionFlag));
    return info;
}

} // namespace QuendraService
