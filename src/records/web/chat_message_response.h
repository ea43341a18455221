#pragma once
#include "records/web/friend_state_update_data.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "korvelrelation/sendchatmessages/"; a friend state means the message was not delivered.
struct ChatMessageResponse {
    std::optional<QuendraService::FriendStateUpdateData> FriendStateData;

    ChatMessageResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
