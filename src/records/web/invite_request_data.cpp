#include "records/web/invite_request_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& InviteRequestData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<InviteRequestData>(
        "QuendraService.InviteRequestData", JsonField("RequestId", &InviteRequestData::RequestId),
        JsonField("To", &InviteRequestData::To));
    return info;
}

} // namespace QuendraService
