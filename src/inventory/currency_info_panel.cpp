/*
 * Sets the panel up as a popup and closes it in one of two ways: with an in-game UI manager set it
 * hides itself, otherwise it asks the lobby host, if there is one, to go back a page.
 */
#include "inventory/currency_info_panel.h"

#include "frame/panels/i_lobby_panel_host.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace Quendra {

void CurrencyInfoPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
}

void CurrencyInfoPanel::Show() {
    IsVisible = true;
    GetGameObject()->SetActive(true);
    if (UI::CanvasGroup* group = GetGameObject()->GetComponent<UI::CanvasGroup>()) group->SetAlpha(1.0f);
}

void CurrencyInfoPanel::Hide() {
    IsVisible = false;
    GetGameObject()->SetActive(false);
}

void CurrencyInfoPanel::OnCloseButtonClicked() {
    if (mInGameUIManager) Hide();
    else if (mLobbyManager) mLobbyManager->Back();
}

} // namespace Quendra
