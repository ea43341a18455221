/*
 * Describes a body with one number, which starts at 0, so an untouched request holds index 0 and
 * not "no index".
 */
#include "records/web/renew_high_low_game_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& RenewHighLowGameRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<RenewHighLowGameRequest>(
        "QuendraService.RenewHighLowGameRequest", JsonField("PacketIndex", &RenewHighLowGameRequest::PacketIndex));
    return info;
}

} // namespace QuendraService
