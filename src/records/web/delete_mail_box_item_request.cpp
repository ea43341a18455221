#include "records/web/delete_mail_box_item_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& DeleteMailBoxItemRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<DeleteMailBoxItemRequest>(
        "QuendraService.DeleteMailBoxItemRequest",
        JsonField("MailBoxItemIdList", &DeleteMailBoxItemRequest::MailBoxItemIdList));
    return info;
}

} // namespace QuendraService
