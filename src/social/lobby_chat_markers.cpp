/*
 * Keeps the unread-chat markers on the lobby's panels in step with the chat controller: Start
 * subscribes to incoming messages and sets the first state, a message switches the markers on, and
 * CheckUnreadChat recomputes them from the unread boxes.
 */
#include "social/lobby_chat_markers.h"

#include "lobby/lobby_manager.h"
#include "lobby/main_panel.h"
#include "lobby/practice_panel.h"
#include "social/chat_flow_controller.h"
#include "social/friend_detail_panel.h"
#include "web/web_api_connection.h"

namespace Quendra {

ChatFlowController* LobbyChatMarkers::Chat(LobbyManager* lobby) {
    WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
    return web ? web->GetGameObject()->GetComponent<ChatFlowController>() : nullptr;
}

// Needs a non-null lobby, which the callers check. A panel that is absent or of another class
// fails its cast and is left alone.
void LobbyChatMarkers::SetMarkers(LobbyManager* lobby, bool shown) {
    if (auto* main = dynamic_cast<MainPanel*>(lobby->GetPanel(PanelType::Main))) main->SetChatMarkerActivity(shown);
    if (auto* offline = dynamic_cast<PracticePanel*>(lobby->GetPanel(PanelType::ChooseSinglePlayerMode)))
        offline->SetChatMarkerActivity(shown);
    // The detail panel shows its marker for its own friend only.
    if (auto* detail = dynamic_cast<FriendDetailPanel*>(lobby->GetPanel(PanelType::FriendDetail)))
        detail->SetChatMarkerActivity(shown);
}

void LobbyChatMarkers::CheckUnreadChat(LobbyManager* lobby) {
    if (!lobby) return;
    const ChatFlowController* chat = Chat(lobby);
    // Without a chat controller this turns the markers off.
    SetMarkers(lobby, chat && !chat->UnreadMessageBoxes.empty());
}

void LobbyChatMarkers::Start() {
    auto* lobby = GetComponent<LobbyManager>();
    ChatFlowController* chat = Chat(lobby);
    if (!chat) return;
    mChat = Ref<ChatFlowController>(chat);
    // The handler holds a Ref and tests it on each message, since the lobby may be gone by then.
    Ref<LobbyManager> self(lobby);
    mReceivedToken = chat->ChatMessageReceived.Add(self.Get(), [self](const QuendraService::ReceivedChatMessageData&) {
        if (LobbyManager* l = self.Get()) SetMarkers(l, true);
    });
    CheckUnreadChat(lobby);
}

void LobbyChatMarkers::OnDestroy() {
    if (ChatFlowController* chat = mChat.Get(); chat && mReceivedToken)
        chat->ChatMessageReceived.Remove(mReceivedToken);
    mReceivedToken = 0;
}

} // namespace Quendra
