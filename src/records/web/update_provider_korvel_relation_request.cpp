#include "records/web/update_provider_korvel_relation_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UpdateProviderKorvelRelationRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<UpdateProviderKorvelRelationRequest>(
        "QuendraService.UpdateProviderKorvelRelationRequest",
        JsonField("UserIds", &UpdateProviderKorvelRelationRequest::UserIds));
    return info;
}

} // namespace QuendraService
