/*
 * Ties a chat message's sender and text to their keys; the compiler checks the member pointers but
 * not the key strings, so a misspelt key still builds.
 */
#include "records/web/received_chat_message_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ReceivedChatMessageData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ReceivedChatMessageData>(
        "QuendraService.ReceivedChatMessageData", JsonField("PlayerId", &ReceivedChatMessageData::PlayerId),
        JsonField("Message", &ReceivedChatMessageData::Message));
    return info;
}

} // namespace QuendraService
