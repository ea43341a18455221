#include "records/web/duel_response_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& DuelResponseRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<DuelResponseRequest>(
        "QuendraService.DuelResponseRequest", JsonField("DuelId", &DuelResponseRequest::DuelId),
        JsonField("Accepted", &DuelResponseRequest::Accepted),
        JsonField("SubVersion", &DuelResponseRequest::SubVersion),
        JsonField("MainVersion", &DuelResponseRequest::MainVersion));
    return info;
}

} // namespace QuendraService
