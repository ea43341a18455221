#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
namespace UI {
class Text;
}

// The strip across the top of the lobby: the player's name and wallet, and the back button (or, offline,
// the reconnect button) while a page is stacked over the main panel. Refreshed by the lobby controller.
class TopBar : public KorvelBehaviour {
public:
    TopBar() = default;
    TopBar(const TopBar& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> NameText;
    Ref<UI::Text> ChipText;
    Ref<UI::Text> GoldText;
    Ref<KorvelButton> BackButton;
    Ref<KorvelButton> ReconnectButton;
    // The ticket counter, shown by the challenge pages.
    Ref<GameObject> TicketObject;
    Ref<UI::Text> TicketText;

    // Binds the back button to the lobby's Back and fills the texts.
    void Initialize(LobbyManager* lobbyManager);
    // Reads name and wallet from the session model; offline with no profile shows the offline name.
    void UpdateUI();
    // visible: the back button; otherwise the reconnect button offline, else neither.
    void SetBackButtonVisibility(bool visible, bool offline);
    // Shows or hides the ticket counter, filled from the session's tickets.
    void ShowHideTicketText(bool show);

private:
    LobbyManager* mLobbyManager = nullptr;
};

} // namespace Quendra
