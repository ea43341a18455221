/*
 * Runs private chat behind the chat window: it turns hub pushes into transcript lines and outgoing
 * messages into posts limited by a budget. An incoming chat push is parsed, stored and only then
 * raised as an event, so listeners find the transcript up to date. Outgoing messages pass through
 * Post, which spends the budget that BudgetWindow refills. The sender's own line is not stored
 * here; the caller adds it with WriteStorage once the submit is accepted.
 */
#include "social/chat_flow_controller.h"

#include <algorithm>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "platform/services/chat_text.h"
#include "records/web/chat_message_request.h"
#include "records/web/korvel_relation_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// At most three digits pass, so the std::stoi in ShownText can neither throw nor overflow; an
// empty text and "1234" both fail.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

void ChatFlowController::Initialize(WebApiConnection* webConnection) {
    // The token belongs to the old connection, so it has to be removed before the pointer changes.
    if (mWebConnection && mPushToken) mWebConnection->ChatPushReceived.Remove(mPushToken);
    mWebConnection = webConnection;
    ChatFlowStorage.clear();
    UnreadMessageBoxes.clear();
    SetMaximumRequestsPerSeconds(4, 10);
    mPushToken = 0;
    if (!mWebConnection) return;
    mPushToken =
        mWebConnection->ChatPushReceived.Add(this, [this](const std::string& method, const std::string& argument) {
            // Dispatch is by the hub's method name; a name not listed here is ignored.
            if (method == "OnChatMessagesReceived") OnChatMessagesReceived(argument);
            else if (method == "OnFriendStateUpdated") OnFriendStateUpdated(argument);
            else if (method == "OnFriendRemoved") OnFriendRemoved(argument);
            else if (method == "OnFriendRequestReceived") OnFriendRequestReceived(argument);
        });
}

void ChatFlowController::OnDestroy() {
    if (mWebConnection && mPushToken) mWebConnection->ChatPushReceived.Remove(mPushToken);
    mPushToken = 0;
}

// Refills the budget at once but leaves a running window alone: the new length counts from the
// next window.
void ChatFlowController::SetMaximumRequestsPerSeconds(int maximum, int seconds) {
    mMaximumRequests = maximum;
    mPerSeconds = seconds;
    mRequestsLeft = maximum;
}

// Creates the transcript on first use, stamped with the current activity count. std::map keeps the
// reference valid while other friends are added, until Initialize clears the store.
ChatFlowData& ChatFlowController::GetStorage(const std::string& friendId) {
    auto found = ChatFlowStorage.find(friendId);
    if (found == ChatFlowStorage.end())
        found = ChatFlowStorage.emplace(friendId, ChatFlowData{"", mActivityIndex}).first;
    return found->second;
}

// Opening a transcript is what marks it read; the caller gets a copy, so later writes do not reach
// it.
std::string ChatFlowController::ReadStorage(const std::string& friendId) {
    std::erase(UnreadMessageBoxes, friendId);
    return GetStorage(friendId).TextData;
}

void ChatFlowController::WriteStorage(const std::string& friendId, const std::string& text, bool unread) {
    if (unread && std::find(UnreadMessageBoxes.begin(), UnreadMessageBoxes.end(), friendId) == UnreadMessageBoxes.end())
        UnreadMessageBoxes.push_back(friendId);
    ChatFlowData& data = GetStorage(friendId);
    data.TextData += text;
    // The count is shared by all friends, so a higher index means a later write: after 4, the next
    // write to any transcript gets 5.
    data.ActivityIndex = ++mActivityIndex;
}

// Counts one window down a second at a time, then restores the whole budget at once rather than
// send by send.
Routine ChatFlowController::BudgetWindow() {
    while (mLeftSeconds > 0) {
        co_await Wait::Seconds(1.0f);
        --mLeftSeconds;
    }
    mRequestsLeft = mMaximumRequests;
}

bool ChatFlowController::Post(const std::string& friendId, const std::string& wireText) {
    // The first send of a full budget opens the window. With 4 per 10 seconds, four quick sends
    // pass, the fifth is refused, and about ten seconds after the first all four are back. The
    // seconds are set before the coroutine starts because its loop reads them.
    if (mLeftSeconds == 0 && mRequestsLeft > 0) {
        mLeftSeconds = mPerSeconds;
        StartCoroutine(BudgetWindow());
    }
    if (mRequestsLeft <= 0) return false;
    --mRequestsLeft;
    QuendraService::ChatMessageRequest request;
    request.PlayerId = friendId;
    request.Message = wireText;
    if (mWebConnection)
        mWebConnection->PostData(
            std::string(QuendraService::WebRoutes::SendChatMessages), Json::Write(request),
            [this](const ResponseResult& reply) { OnSendMessageRequestFailed_PlayerIsNotOnlineAnymore.Invoke(reply); });
    // True means the budget allowed the send, not that it was delivered; the outcome comes later
    // through the reply event.
    return true;
}

bool ChatFlowController::SubmitMessage(const std::string& friendId, const std::string& text) {
    // The trailing blank marks free text on the wire: a typed "12" travels as "12 " and is not
    // taken for quick chat 12.
    return Post(friendId, text + " ");
}

bool ChatFlowController::SubmitMessage(const std::string& friendId, int quickChatIndex) {
    return Post(friendId, std::to_string(quickChatIndex));
}

std::string ChatFlowController::OwnLine(const std::string& playerName, const std::string& message) {
    return "\r\n\r\n<color=#0023fb>" + playerName + "</color><color=#373331> :  " + message + "</color>";
}

// Carries the name marker because only the player id is known here; the chat window fills in the
// name when it shows the transcript.
std::string ChatFlowController::FriendLine(const std::string& message) {
    return std::string("\r\n\r\n<color=#b43d0f>") + KEY_FRIEND_NAME + "</color><color=#373331> :  " + message +
           "</color>";
}

// Has no line break of its own, so it lands at the end of the transcript's last line.
std::string ChatFlowController::FailedMark(const std::string& failedText) {
    return " <color=#e0162b>(" + failedText + ")</color>";
}

std::string ChatFlowController::RedLine(const std::string& text) {
    return "\r\n\r\n<color=#e0162b>" + text + "</color>";
}

// The blank is tested first. "12 " shows as the text 12, "12" as ID_QuickChat12, "007" as
// ID_QuickChat7, and "hello" without the blank gives an empty result.
std::string ChatFlowController::ShownText(const std::string& wireText) {
    if (!wireText.empty() && wireText.back() == ' ') return ChatText::Clean(wireText);
    if (!AllDigits(wireText)) return {};
    return Localization::Localize("ID_QuickChat" + std::to_string(std::stoi(wireText)));
}

// The outer trim removes blanks that come to stand at the ends only after cleaning.
std::string ChatFlowController::CleanTypedText(const std::string& typed) { return Trim(ChatText::Clean(Trim(typed))); }

void ChatFlowController::OnChatMessagesReceived(const std::string& json) {
    const auto read = Json::Read<QuendraService::ReceivedChatMessageData>(json);
    if (!read.Ok()) {
        Logger::LogWarning("ChatFlowController: unreadable chat push: " + read.Error());
        return;
    }
    const auto& message = read.Value();
    const std::string shown = ShownText(message.Message);
    // An empty or unreadable line from the server is dropped.
    if (message.PlayerId.empty() || shown.empty()) return;
    // Stored before the event is raised: an open chat window answers by reading the transcript,
    // which shows this line and takes the friend off the unread list again.
    WriteStorage(message.PlayerId, FriendLine(shown), true);
    ChatMessageReceived.Invoke(message);
}

void ChatFlowController::OnFriendStateUpdated(const std::string& json) {
    // Without a listener the push is dropped before parsing, so not even a malformed one is
    // logged.
    if (FriendStateReceived.Count() == 0) return;
    const auto read = Json::Read<QuendraService::FriendStateUpdateData>(json);
    if (!read.Ok()) {
        Logger::LogWarning("ChatFlowController: unreadable friend state: " + read.Error());
        return;
    }
    FriendStateReceived.Invoke(read.Value());
}

void ChatFlowController::OnFriendRemoved(const std::string& json) {
    if (FriendRemoved.Count() == 0) return;
    const auto read = Json::Read<QuendraService::KorvelRelationData>(json);
    if (!read.Ok()) {
        Logger::LogWarning("ChatFlowController: unreadable friend removal: " + read.Error());
        return;
    }
    FriendRemoved.Invoke(read.Value().UserId);
}

void ChatFlowController::OnFriendRequestReceived(const std::string& json) {
    // Unlike the two pushes above, this one is parsed even when nobody listens.
    const auto read = Json::Read<QuendraService::KorvelRelationData>(json);
    if (!read.Ok()) {
        Logger::LogWarning("ChatFlowController: unreadable friend request: " + read.Error());
        return;
    }
    FriendRequestReceived.Invoke(UI::FriendItemData::From(read.Value()));
}

} // namespace Quendra
