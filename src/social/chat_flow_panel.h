#pragma once
#include <string>
#include <vector>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "records/web/received_chat_message_data.h"
#include "web/response_result.h"

namespace Quendra {

class BadWordFilter;
class ChatFlowController;
namespace UI {
class Button;
class InputField;
class Text;
} // namespace UI

// The chat window with one friend: the transcript, quick-chat buttons and a text field. Its
// subscriptions to the controller exist only while it is shown.
class ChatFlowPanel : public KorvelPanel {
public:
    ChatFlowPanel() = default;
    ChatFlowPanel(const ChatFlowPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> ChatArea;
    Ref<UI::Text> Title;
    Ref<UI::InputField> UserInputField;
    Ref<UI::Button> SendOrCustomButton;
    std::vector<Ref<UI::Button>> QuickChatButtons;
    std::vector<Ref<UI::Text>> QuickChatMessages;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void HidePanel() override;

    void SetFriend(const std::string& friendId);
    const std::string& FriendId() const { return mFriendId; }
    void OnQuickChatButtonClicked(int index);
    void OnSendButtonClicked();
    void OnInputSelected();
    // The text field's language rule: a text with "topa" is sent unfiltered unless the language is
    // Italian; every other text goes through the word filter.
    static std::string LanguageCheck(const std::string& text, const std::string& language, const BadWordFilter& filter);

protected:
    void OnDestroy() override;

private:
    ChatFlowController* Chat() const;
    void SetUpButtons();
    void Submit(const std::string& text);
    void AppendShown(const std::string& line);
    std::string PlayerName();
    void OnMessageReceived(const QuendraService::ReceivedChatMessageData& message);
    void OnSendReply(const ResponseResult& reply);
    void Unsubscribe();

    std::string mFriendId;
    std::string mFriendDisplayName;
    std::string mFriendPlayerName;
    std::string mPlayerName;
    EventToken mReceivedToken = 0;
    EventToken mReplyToken = 0;
};

} // namespace Quendra
