/*
 * Gives the JSON code one table for a single permission and one for the reply that wraps a list of
 * them.
 */
#include "records/web/permission_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PermissionItemData::JsonInfo() {
    using Quendra::JsonField;
    using R = PermissionItemData;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.PermissionItemData", JsonField("permission", &R::permission), JsonField("status", &R::status));
    return info;
}

const Quendra::JsonRecordInfo& PermissionData::JsonInfo() {
    using Quendra::JsonField;
    using R = PermissionData;
    // The list is optional, so a reply without one stays distinct from an empty list.
    static const auto info = Quendra::JsonRecord<R>("QuendraService.PermissionData", JsonField("data", &R::data));
    return info;
}

} // namespace QuendraService
