#include "lobby/practice_panel.h"

#include "lobby/lobby_manager.h"
#include "lobby/play_panel.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

void Choose(ILobbyPanelHost* host, const char* label, PlayPanel::PlayPanelType mode, bool clickSound) {
    auto* lobby = dynamic_cast<LobbyManager*>(host);
    if (!lobby) return;
    lobby->SendCustomAnalyticsEvent("PracticeScreen", label);
    if (clickSound) lobby->PlaySound(SoundType::MenuClick, true);
    lobby->GoToPlayPanel(static_cast<int>(mode));
}

} // namespace

void PracticePanel::OnPracticeButtonClicked() {
    Choose(mLobbyManager, "Practice", PlayPanel::PlayPanelType::Practice, false);
}

void PracticePanel::OnVersusBotButtonClicked() {
    Choose(mLobbyManager, "Play vs Bot", PlayPanel::PlayPanelType::VersusBot, false);
}

void PracticePanel::OnHotseatButtonClicked() {
    Choose(mLobbyManager, "Hotseat", PlayPanel::PlayPanelType::HotSeat, true);
}

void PracticePanel::OnFriendListButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->SendCustomAnalyticsEvent("PracticeScreen", "Friends");
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
    else lobby->GoToPanel(PanelType::FriendList);
}

} // namespace Quendra
