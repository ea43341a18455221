#include "progression/minigames_panel.h"

#include "frame/panels/i_lobby_panel_host.h"

namespace Quendra {

void MinigamesPanel::OnHiloButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(PanelType::HiLo);
}

void MinigamesPanel::OnLuckySpinButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(PanelType::LuckySpin);
}

} // namespace Quendra
