#include "records/web/get_user_item_data_request.h"

#include "platform/json/json.h"

namespace QuendraService::Request {

const Quendra::JsonRecordInfo& GetUserItemDataRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<GetUserItemDataRequest>(
        "QuendraService.Request.GetUserItemDataRequest",
        JsonField("ItemClassTypeList", &GetUserItemDataRequest::ItemClassTypeList));
    return info;
}

} // namespace QuendraService::Request
