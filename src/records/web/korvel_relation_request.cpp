#include "records/web/korvel_relation_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& KorvelRelationRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<KorvelRelationRequest>(
        "QuendraService.KorvelRelationRequest", JsonField("RelationUserId", &KorvelRelationRequest::RelationUserId),
        JsonField("RelationStatus", &KorvelRelationRequest::RelationStatus),
        JsonField("RequestType", &KorvelRelationRequest::RequestType));
    return info;
}

} // namespace QuendraService
