#include "records/web/get_user_item_data_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GetUserItemDataResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<GetUserItemDataResponse>(
        "QuendraService.GetUserItemDataResponse", JsonField("UserItems", &GetUserItemDataResponse::UserItems));
    return info;
}

} // namespace QuendraService
