/*
 * Describes one game type's figures to the JSON code, held as a vector of text pairs that keeps
 * order and duplicates.
 */
#include "records/web/player_statistics.h"

#include "platform/json/json.h"

namespace QuendraService {

// StatsData starts empty. The constructor is explicit, so a bare GameType never converts to a
// record silently.
PlayerStatistics::PlayerStatistics(QuendraService::GameType gameType) : GameType(gameType) {}

const Quendra::JsonRecordInfo& PlayerStatistics::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<PlayerStatistics>(
        "QuendraService.PlayerStatistics", JsonField("GameType", &PlayerStatistics::GameType),
        JsonField("StatsData", &PlayerStatistics::StatsData));
    return info;
}

} // namespace QuendraService
