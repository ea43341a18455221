#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
class UIAnimation;
namespace UI {
class Text;
}

// The strip across the top of the lobby: the player's name and wallet, the back button (or, offline,
// the reconnect button) while a page is stacked over the main panel, and the chip page's rewarded-video
// button. Refreshed by the lobby controller.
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
    // The chip page's rewarded video: the button is the shine's object, the shine turns while it shows.
    Ref<KorvelButton> VideoRewardButton;
    Ref<UIAnimation> VideoShineRotateAnimation;

    // Binds the back button to the lobby's Back and fills the texts.
    void Initialize(LobbyManager* lobbyManager);
    // Reads name and wallet from the session model; offline with no profile shows the offline name.
    void UpdateUI();
    // visible: the back button; otherwise the reconnect button offline, else neither.
    void SetBackButtonVisibility(bool visible, bool offline);
    // Shows or hides the ticket counter, filled from the session's tickets.
    void ShowHideTicketText(bool show);
    // Shows (the ticket counter makes way for it) or hides the video button and turns its shine.
    void ShowHideVideoRewardButton(bool isActive);
    void HideVideoRewardButton();
    bool IsVideoRewardButtonShown() const;

private:
    LobbyManager* mLobbyManager = nullptr;
    bool mIsTicketActive = false;
};

} // namespace Quendra
