/*
 * Gives the rank pair its filling constructor and its two-key JSON description.
 */
#include "records/web/rank_up_data.h"

#include "platform/json/json.h"

namespace QuendraService {

// Both parameters are std::int32_t, so swapped arguments still compile; the old rank comes first.
RankUpData::RankUpData(std::int32_t oldRank, std::int32_t newRank) : OldRank(oldRank), NewRank(newRank) {}

const Quendra::JsonRecordInfo& RankUpData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info =
        Quendra::JsonRecord<RankUpData>("QuendraService.RankUpData", JsonField("OldRank", &RankUpData::OldRank),
                                        JsonField("NewRank", &RankUpData::NewRank));
    return info;
}

} // namespace QuendraService
