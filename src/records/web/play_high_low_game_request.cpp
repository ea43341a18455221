/*
 * Exposes the single Guess field of a high-low round to the JSON code through a table built on
 * first use.
 */
#include "records/web/play_high_low_game_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PlayHighLowGameRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<PlayHighLowGameRequest>(
        "QuendraService.PlayHighLowGameRequest", JsonField("Guess", &PlayHighLowGameRequest::Guess));
    return info;
}

} // namespace QuendraService
