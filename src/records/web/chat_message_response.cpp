/*
 * Gives the optional friend state, the reply's one member, its JSON key.
 */
#include "records/web/chat_message_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ChatMessageResponse::JsonInfo() {
    using Quendra::JsonField;
    // An empty FriendStateData is the normal case of a delivered message.
    static const auto info = Quendra::JsonRecord<ChatMessageResponse>(
        "QuendraService.ChatMessageResponse", JsonField("FriendStateData", &ChatMessageResponse::FriendStateData));
    return info;
}

} // namespace QuendraService
