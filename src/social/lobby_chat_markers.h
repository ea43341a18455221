#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class ChatFlowController;
class LobbyManager;

// The lobby's unread-chat markers (the main panel's and the friend detail panel's): on when a chat line
// arrives, and set from the chat controller's unread list whenever a friend panel shows. A component of
// the lobby object.
class LobbyChatMarkers : public KorvelBehaviour {
public:
    LobbyChatMarkers() = default;
    LobbyChatMarkers(const LobbyChatMarkers& other) : KorvelBehaviour(other) {}

    // The markers on exactly when some friend's chat is unread.
    static void CheckUnreadChat(LobbyManager* lobby);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static ChatFlowController* Chat(LobbyManager* lobby);
    static void SetMarkers(LobbyManager* lobby, bool shown);

    Ref<ChatFlowController> mChat;
    EventToken mReceivedToken = 0;
};

} // namespace Quendra
