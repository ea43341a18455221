/*
 * Gives the recipient's PlayerId and the Message text their JSON keys.
 */
#include "records/web/chat_message_request.h"

#include "platform/json/json.h"

namespace QuendraService {

// The first call builds the description and later calls return the same object.
const Quendra::JsonRecordInfo& ChatMessageRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ChatMessageRequest>(
        "QuendraService.ChatMessageRequest", JsonField("PlayerId", &ChatMessageRequest::PlayerId),
        JsonField("Message", &ChatMessageRequest::Message));
    return info;
}

} // namespace QuendraService
