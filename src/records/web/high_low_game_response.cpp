#include "records/web/high_low_game_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& HighLowGameResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<HighLowGameResponse>(
        "QuendraService.HighLowGameResponse", JsonField("BallId", &HighLowGameResponse::BallId),
        JsonField("LastCompletedStepIndex", &HighLowGameResponse::LastCompletedStepIndex),
        JsonField("FinalChips", &HighLowGameResponse::FinalChips),
        JsonField("FinalGold", &HighLowGameResponse::FinalGold),
        JsonField("GameState", &HighLowGameResponse::GameState));
    return info;
}

} // namespace QuendraService
