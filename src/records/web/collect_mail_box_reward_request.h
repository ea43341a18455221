#pragma once
#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "user/collectmailboxreward".
struct CollectMailBoxRewardRequest {
    std::string MailBoxItemId;

    // Zero members; the JSON reader starts from it and sets the constructor members from their keys.
    CollectMailBoxRewardRequest() = default;
    // Every member in declaration order.
    explicit CollectMailBoxRewardRequest(std::string mailBoxItemId);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
