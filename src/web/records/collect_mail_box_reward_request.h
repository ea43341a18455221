#pragma once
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

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
