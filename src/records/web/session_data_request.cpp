/*
 * Describes a record with one key, a Guid held by value, so the member has no separate unset
 * state.
 */
#include "records/web/session_data_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& SessionDataRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = SessionDataRequest;
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.SessionDataRequest", JsonField("SessionDataId", &R::SessionDataId));
    return info;
}

} // namespace QuendraService
