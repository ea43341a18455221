/*
 * Pairs the merge answer's members with their JSON keys.
 */
#include "records/web/merge_account_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& MergeAccountRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = MergeAccountRequest;
    // MergeApproved starts as false in the header, so an answer left unset counts as a refusal.
    static const auto info =
        Quendra::JsonRecord<R>("QuendraService.MergeAccountRequest", JsonField("MergeApproved", &R::MergeApproved),
                               JsonField("DeviceId", &R::DeviceId));
    return info;
}

} // namespace QuendraService
