/*
 * Maps the reply's single key to an optional vector, which can hold no list as a state apart from
 * an empty list.
 */
#include "records/web/player_statistics_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PlayerStatisticsResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<PlayerStatisticsResponse>(
        "QuendraService.PlayerStatisticsResponse",
        JsonField("PlayerStatistics", &PlayerStatisticsResponse::PlayerStatistics));
    return info;
}

} // namespace QuendraService
