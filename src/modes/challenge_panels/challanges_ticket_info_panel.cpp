/*
 * Sets up the panel as a popup and handles its close button, which plays the click sound before
 * going back through the lobby host; without a host the click does nothing.
 */
#include "modes/challenge_panels/challanges_ticket_info_panel.h"

#include "frame/audio/sound_type.h"
#include "frame/panels/i_lobby_panel_host.h"

namespace Quendra {

void ChallangesTicketInfoPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
}

void ChallangesTicketInfoPanel::CloseButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLobbyManager->Back();
}

} // namespace Quendra
