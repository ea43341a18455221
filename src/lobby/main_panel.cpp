#include "lobby/main_panel.h"

#include "lobby/lobby_manager.h"
#include "lobby/play_panel.h"
#include "web/web_api_connection.h"

namespace Quendra {

void MainPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    if (mShownBefore)
        if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->EngagePopupQueue();
    mShownBefore = true;
}

void MainPanel::OnPlayButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
    else lobby->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
}

void MainPanel::OnOfflineModesButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(PanelType::ChooseSinglePlayerMode);
}

void MainPanel::OnSeasonButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(PanelType::KorvelPassReward);
}

void MainPanel::OnMinigamesButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
    else lobby->GoToPanel(PanelType::Minigames);
}

} // namespace Quendra
