#include "records/web/disconnect_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& DisconnectRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = DisconnectRequest;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.DisconnectRequest", JsonField("MatchId", &R::MatchId), JsonField("Disconnect", &R::Disconnect));
    return info;
}

} // namespace QuendraService
