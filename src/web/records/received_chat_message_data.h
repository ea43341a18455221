#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A friend's chat message.
struct ReceivedChatMessageData {
    std::string PlayerId;
    std::string Message;

    ReceivedChatMessageData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
