/*
 * Ties the two members of BeginHighLowGameRequest to their JSON keys.
 */
#include "records/web/begin_high_low_game_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& BeginHighLowGameRequest::JsonInfo() {
    using Quendra::JsonField;
    // A function-local static is initialized once, even when several threads make the first call
    // together.
    static const auto info = Quendra::JsonRecord<BeginHighLowGameRequest>(
        "QuendraService.BeginHighLowGameRequest", JsonField("PacketIndex", &BeginHighLowGameRequest::PacketIndex),
        JsonField("IsAdsRequest", &BeginHighLowGameRequest::IsAdsRequest));
    return info;
}

} // namespace QuendraService
