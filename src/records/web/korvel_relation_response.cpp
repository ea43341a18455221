#include "records/web/korvel_relation_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& KorvelRelationResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<KorvelRelationResponse>(
        "QuendraService.KorvelRelationResponse",
        JsonField("KorvelRelationItems", &KorvelRelationResponse::KorvelRelationItems));
    return info;
}

} // namespace QuendraService
