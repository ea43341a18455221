#pragma once
#include <cstdint>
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

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
