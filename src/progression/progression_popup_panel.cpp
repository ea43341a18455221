/*
 * Wires both buttons to one handler that plays the click and sends the host back.
 */
#include "progression/progression_popup_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/panels/i_lobby_panel_host.h"

namespace Quendra {

void ProgressionPopupPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    // Either button may be unset and is then skipped; the host is looked up at the tap, not here.
    for (const Ref<KorvelButton>& button : {ContinueButton, CloseButton})
        if (KorvelButton* b = button.Get()) b->SetButtonProperties([this] { ClosePopup(); });
}

void ProgressionPopupPanel::ClosePopup() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLobbyManager->Back();
}

} // namespace Quendra
