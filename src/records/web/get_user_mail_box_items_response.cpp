#include "records/web/get_user_mail_box_items_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GetUserMailBoxItemsResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<GetUserMailBoxItemsResponse>(
        "QuendraService.GetUserMailBoxItemsResponse",
        JsonField("MailBoxItemDataList", &GetUserMailBoxItemsResponse::MailBoxItemDataList));
    return info;
}

} // namespace QuendraService
