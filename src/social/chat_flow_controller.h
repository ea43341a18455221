#pragma once
#include <map>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/routine.h"
#include "platform/services/bad_word_filter.h"
#include "social/chat_flow_data.h"
#include "social/friend_item_data.h"
#include "records/web/friend_state_update_data.h"
#include "records/web/received_chat_message_data.h"
#include "web/response_result.h"

namespace Quendra {

class WebApiConnection;

// Private chat with friends for the whole run, a component of the "WebConnection" object: one transcript
// per friend in memory, the friends with unread messages, a send budget, and the server's chat and
// friend pushes. Transcripts are never stored. Main thread only.
class ChatFlowController : public KorvelBehaviour {
public:
    ChatFlowController() = default;
    ChatFlowController(const ChatFlowController& other) : KorvelBehaviour(other) {}

    // The marker in a friend's line that the chat window replaces with the friend's name.
    static constexpr const char* KEY_FRIEND_NAME = "|:FriendName:|";
    // The activity index of a transcript whose last send failed.
    static constexpr int FAILED_ACTIVITY_INDEX = 999;

    std::map<std::string, ChatFlowData> ChatFlowStorage;
    // Friends with unread messages, each once.
    std::vector<std::string> UnreadMessageBoxes;
    // The chat words masked on the keyboard path and the text field.
    BadWordFilter Filter;

    Event<const QuendraService::ReceivedChatMessageData&> ChatMessageReceived;
    Event<const QuendraService::FriendStateUpdateData&> FriendStateReceived;
    Event<const std::string&> FriendRemoved;
    Event<const UI::FriendItemData&> FriendRequestReceived;
    // Every reply to a send: a successful one with friend state means the friend was not online any more.
    Event<const ResponseResult&> OnSendMessageRequestFailed_PlayerIsNotOnlineAnymore;

    // Empty store and unread list, a budget of 4 sends per 10 s, and the web connection's chat pushes.
    void Initialize(WebApiConnection* webConnection);
    void SetMaximumRequestsPerSeconds(int maximum, int seconds);

    ChatFlowData& GetStorage(const std::string& friendId);
    // Takes the friend off the unread list; the transcript text.
    std::string ReadStorage(const std::string& friendId);
    void WriteStorage(const std::string& friendId, const std::string& text, bool unread);
    // Sends within the budget; false (nothing posted) when it is used up.
    bool SubmitMessage(const std::string& friendId, const std::string& text);
    bool SubmitMessage(const std::string& friendId, int quickChatIndex);
    int RequestsLeft() const { return mRequestsLeft; }
    int LeftSeconds() const { return mLeftSeconds; }
    int ActivityIndex() const { return mActivityIndex; }

    // The push receivers, by the names the hub calls.
    void OnChatMessagesReceived(const std::string& json);
    void OnFriendStateUpdated(const std::string& json);
    void OnFriendRemoved(const std::string& json);
    void OnFriendRequestReceived(const std::string& json);

    // Transcript lines.
    static std::string OwnLine(const std::string& playerName, const std::string& message);
    static std::string FriendLine(const std::string& message);
    static std::string FailedMark(const std::string& failedText);
    static std::string RedLine(const std::string& text);
    // What a received wire text shows: free text (it ends with a blank) as it came, cleaned; a quick-chat
    // index as the quick-chat text in this player's language.
    static std::string ShownText(const std::string& wireText);
    // The text of a free-text message, ready to submit: trimmed, without line breaks and angle brackets.
    static std::string CleanTypedText(const std::string& typed);

protected:
    void OnDestroy() override;

private:
    bool Post(const std::string& friendId, const std::string& wireText);
    Routine BudgetWindow();

    WebApiConnection* mWebConnection = nullptr;
    int mMaximumRequests = 4;
    int mPerSeconds = 10;
    int mLeftSeconds = 0;
    int mRequestsLeft = 4;
    int mActivityIndex = 0;
    EventToken mPushToken = 0;
};

} // namespace Quendra
