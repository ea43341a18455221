/*
 * Builds the mini-game configuration from its two optional halves and names their JSON keys.
 */
#include "records/web/mini_games_data.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

// Each half may be empty without the other. Both are taken by value and moved, so a caller passing
// a temporary avoids copying the pack list.
MiniGamesData::MiniGamesData(std::optional<QuendraService::LuckySpinData> luckySpinData,
                             std::optional<QuendraService::HighLowData> highLowData)
    : LuckySpinData(std::move(luckySpinData)), HighLowData(std::move(highLowData)) {}

const Quendra::JsonRecordInfo& MiniGamesData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<MiniGamesData>(
        "QuendraService.MiniGamesData", JsonField("LuckySpinData", &MiniGamesData::LuckySpinData),
        JsonField("HighLowData", &MiniGamesData::HighLowData));
    return info;
}

} // namespace QuendraService
