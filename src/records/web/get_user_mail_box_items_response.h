#pragma once
#include "records/web/user_mail_box_item_data.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/getusermailboxitems".
struct GetUserMailBoxItemsResponse {
    std::optional<std::vector<QuendraService::UserMailBoxItemData>> MailBoxItemDataList;

    GetUserMailBoxItemsResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
