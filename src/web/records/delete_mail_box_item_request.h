#pragma once
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "user/deletemailboxitem".
struct DeleteMailBoxItemRequest {
    std::vector<std::string> MailBoxItemIdList;

    DeleteMailBoxItemRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
