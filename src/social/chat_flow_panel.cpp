/*
 * Shows one friend's transcript and sends quick-chat or typed messages to that friend. The
 * transcript itself lives in ChatFlowController; the panel holds the current friend's id and names
 * and redraws from the store in SetFriend. Sends show and store the player's own line as soon as
 * the budget accepts them, and a later reply may mark that line as failed. The panel listens to
 * the controller only between ShowPanel and HidePanel, so lines arriving while it is closed stay
 * unread there.
 */
#include "social/chat_flow_panel.h"

#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "social/chat_flow_controller.h"
#include "social/friend_list_panel.h"
#include "social/social_texts.h"
#include "web/player_data.h"
#include "records/web/chat_message_response.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// A text without a blank comes back whole, since find then returns npos.
std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// The search resumes behind the inserted text, so a replacement that contains the pattern cannot
// loop. The pattern must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void ChatFlowPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::ChatFlow);
    ShowOption = ShowPanelOption::PopupHidePrevious;
    // The index is captured by value; it is both the button's position and the number that goes
    // out on the wire.
    for (size_t i = 0; i < QuickChatButtons.size(); ++i)
        if (UI::Button* button = QuickChatButtons[i].Get())
            button->OnClick.Add(this, [this, i] { OnQuickChatButtonClicked(static_cast<int>(i)); });
    if (UI::Button* send = SendOrCustomButton.Get()) send->OnClick.Add(this, [this] { OnSendButtonClicked(); });
    // Ending the edit and pressing the button share one handler. It empties the field, so when
    // both fire for one message the second call finds nothing to send.
    if (UI::InputField* field = UserInputField.Get())
        field->OnEndEdit.Add(this, [this](const std::string&) { OnSendButtonClicked(); });
    SetUpButtons();
}

void ChatFlowPanel::SetUpButtons() {
    for (size_t i = 0; i < QuickChatMessages.size(); ++i)
        if (UI::Text* text = QuickChatMessages[i].Get()) GuiLocalize::Bind(text, "ID_QuickChat" + std::to_string(i));
    // The prompt is put in as real field text, which is why sending and selecting both compare
    // against it.
    if (UI::InputField* field = UserInputField.Get())
        field->SetTextWithoutNotify(Localization::Localize("ID_EnterTextHere"));
}

// Looked up on each call instead of cached; callers must handle nullptr, which they get while
// there is no web connection or the component is absent.
ChatFlowController* ChatFlowPanel::Chat() const {
    return mWebConnection ? mWebConnection->GetGameObject()->GetComponent<ChatFlowController>() : nullptr;
}

void ChatFlowPanel::ShowPanel() {
    SetUpButtons();
    KorvelPanel::ShowPanel();
    ChatFlowController* chat = Chat();
    // The received token stands for both subscriptions, so showing an already open panel does not
    // subscribe twice.
    if (!chat || mReceivedToken) return;
    mReceivedToken = chat->ChatMessageReceived.Add(
        this, [this](const QuendraService::ReceivedChatMessageData& m) { OnMessageReceived(m); });
    mReplyToken = chat->OnSendMessageRequestFailed_PlayerIsNotOnlineAnymore.Add(
        this, [this](const ResponseResult& r) { OnSendReply(r); });
}

void ChatFlowPanel::HidePanel() {
    Unsubscribe();
    KorvelPanel::HidePanel();
}

void ChatFlowPanel::OnDestroy() { Unsubscribe(); }

// May run twice, from HidePanel and then OnDestroy: the tokens are zeroed even when the controller
// is no longer found, so the second call does nothing.
void ChatFlowPanel::Unsubscribe() {
    if (ChatFlowController* chat = Chat(); chat && mReceivedToken) {
        chat->ChatMessageReceived.Remove(mReceivedToken);
        chat->OnSendMessageRequestFailed_PlayerIsNotOnlineAnymore.Remove(mReplyToken);
    }
    mReceivedToken = mReplyToken = 0;
}

void ChatFlowPanel::SetFriend(const std::string& friendId) {
    mFriendId = friendId;
    ChatFlowController* chat = Chat();
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    auto* list = lobby ? dynamic_cast<FriendListPanel*>(lobby->GetPanel(Quendra::PanelType::FriendList)) : nullptr;
    // The names come from the friend list's row; without one they are empty.
    const UI::FriendItemData* row = list ? list->GetFriendItemData(friendId) : nullptr;
    mFriendDisplayName = row ? row->DisplayName : std::string();
    mFriendPlayerName = row ? row->PlayerName : std::string();
    std::string shown;
    if (chat) {
        ChatFlowData& data = chat->GetStorage(friendId);
        // The marker is replaced in the stored transcript itself, before ReadStorage copies it
        // out. For a display name "Blue Fox" the lines then read "Blue". Without a row the marker
        // stays stored, so a later call can still fill it in.
        if (row && !data.TextData.empty())
            ReplaceAll(data.TextData, ChatFlowController::KEY_FRIEND_NAME, FirstWord(mFriendDisplayName));
        shown = chat->ReadStorage(friendId);
    }
    if (UI::Text* area = ChatArea.Get()) area->SetText(shown);
    if (UI::Text* title = Title.Get())
        title->SetText(
            SocialTexts::Upper(Localization::Format(Localization::Localize("ID_ChatWithX"), {mFriendDisplayName})));
}

// Caches the name once the user data provides one. The localized fallback is not cached, so a name
// that loads later is still picked up.
std::string ChatFlowPanel::PlayerName() {
    if (mPlayerName.empty() && mWebConnection && mWebConnection->PlayerData && mWebConnection->PlayerData->UserData)
        mPlayerName = mWebConnection->PlayerData->UserData->DisplayName;
    return mPlayerName.empty() ? Localization::Localize("ID_You") : mPlayerName;
}

// Changes only the visible text. Anything not also written to the store, such as the flood notice,
// disappears at the next SetFriend.
void ChatFlowPanel::AppendShown(const std::string& line) {
    if (UI::Text* area = ChatArea.Get()) area->SetText(area->GetText() + line);
}

void ChatFlowPanel::OnQuickChatButtonClicked(int index) {
    ChatFlowController* chat = Chat();
    if (!chat || mFriendId.empty()) return;
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    if (!chat->SubmitMessage(mFriendId, index)) {
        AppendShown(ChatFlowController::RedLine(Localization::Localize("ID_DontFlood")));
        return;
    }
    // The player sees the phrase in their own language, while the friend gets only the index and
    // looks it up in theirs.
    const std::string line =
        ChatFlowController::OwnLine(PlayerName(), Localization::Localize("ID_QuickChat" + std::to_string(index)));
    AppendShown(line);
    chat->WriteStorage(mFriendId, line, false);
}

std::string ChatFlowPanel::LanguageCheck(const std::string& text, const std::string& language,
                                         const BadWordFilter& filter) {
    if (text.find("topa") != std::string::npos && language != "Italian") return text;
    return filter.Filter(text);
}

void ChatFlowPanel::OnSendButtonClicked() {
    UI::InputField* field = UserInputField.Get();
    ChatFlowController* chat = Chat();
    if (!field || !chat) return;
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    const std::string typed = field->GetText();
    if (typed.empty()) return;
    const std::string clean = ChatFlowController::CleanTypedText(typed);
    field->SetTextWithoutNotify(clean);
    const std::string checked = LanguageCheck(clean, Localization::CurrentLanguage(), chat->Filter);
    // An untouched prompt or a text that cleaning left empty is not sent, but the field is cleared
    // in either case.
    if (!checked.empty() && checked != Localization::Localize("ID_EnterTextHere")) Submit(checked);
    field->SetTextWithoutNotify("");
}

// Clears the field only while it holds the prompt, so text already typed survives a new selection.
void ChatFlowPanel::OnInputSelected() {
    UI::InputField* field = UserInputField.Get();
    if (field && field->GetText() == Localization::Localize("ID_EnterTextHere")) field->SetTextWithoutNotify("");
}

void ChatFlowPanel::Submit(const std::string& text) {
    ChatFlowController* chat = Chat();
    if (!chat || mFriendId.empty()) return;
    const std::string message = text + " ";
    if (!chat->SubmitMessage(mFriendId, message)) {
        AppendShown(ChatFlowController::RedLine(Localization::Localize("ID_DontFlood")));
        return;
    }
    const std::string line = ChatFlowController::OwnLine(PlayerName(), message);
    AppendShown(line);
    // Stored only after the budget accepted the send, and not as unread because the line is the
    // player's own.
    chat->WriteStorage(mFriendId, line, false);
}

void ChatFlowPanel::OnMessageReceived(const QuendraService::ReceivedChatMessageData& message) {
    // The controller has already stored the line, so redrawing from the store is enough to show
    // it. A hidden or disabled panel leaves the message on the unread list.
    if (gameObject()->ActiveInHierarchy() && Enabled()) SetFriend(message.PlayerId);
}

void ChatFlowPanel::OnSendReply(const ResponseResult& reply) {
    ChatFlowController* chat = Chat();
    if (!chat) return;
    // A failed request names no friend, so the notice goes on screen only and the transcript stays
    // unmarked.
    if (reply.Status != QuendraService::ResponseCode::Success) {
        AppendShown(ChatFlowController::RedLine(Localization::Localize("ID_ConnectionProblem")));
        return;
    }
    const auto read = Json::Read<QuendraService::ChatMessageResponse>(reply.Data);
    // A success without friend state needs no change here. With one, the reply counts only for the
    // friend now shown; a reply about a friend the player has since left is ignored.
    if (!read.Ok() || !read.Value().FriendStateData || read.Value().FriendStateData->UserId != mFriendId) return;
    ChatFlowData& data = chat->GetStorage(mFriendId);
    // Appended directly rather than through WriteStorage, which would start no failed state but
    // give the transcript the next ordinary activity index.
    data.TextData += ChatFlowController::FailedMark(Localization::Localize("ID_SendMessageFailed"));
    data.ActivityIndex = ChatFlowController::FAILED_ACTIVITY_INDEX;
    // Redraws first and adds the offline notice after it, because SetFriend replaces the whole
    // visible text and would wipe a notice added earlier.
    SetFriend(mFriendId);
    AppendShown(ChatFlowController::RedLine(
        Localization::Format(Localization::Localize("ID_X_IsOffline"), {FirstWord(mFriendPlayerName)})));
}

} // namespace Quendra
