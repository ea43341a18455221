#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "korvelrelation/sendchatmessages/".
struct ChatMessageRequest {
    std::string PlayerId;
    std::string Message;

    ChatMessageRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
