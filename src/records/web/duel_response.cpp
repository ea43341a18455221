#include "records/web/duel_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& DuelResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info =
        Quendra::JsonRecord<DuelResponse>("QuendraService.DuelResponse", JsonField("DuelId", &DuelResponse::DuelId));
    return info;
}

} // namespace QuendraService
