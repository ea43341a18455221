#include "lobby/play_panel.h"

#include <algorithm>
#include <cctype>

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_tournament_progress_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::GameType;

void PlayPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::HidePrevious;
}

LobbyManager* PlayPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void PlayPanel::SetShowOption(PlayPanelType type) {
    mPlayPanelType = type;
    const char* key = nullptr;
    switch (type) {
    case PlayPanelType::Ranked: key = "ID_SelectGameType"; break;
    case PlayPanelType::Practice: key = "ID_Practice"; break;
    case PlayPanelType::VersusBot: key = "ID_Challenge100_Title"; break;
    case PlayPanelType::HotSeat: key = "ID_Hotseat"; break;
    }
    if (!key) return;
    if (UI::Text* header = Header.Get()) header->SetText(Localization::Localize(key, GuiLocalizeCaseType::AllUpper));
}

void PlayPanel::ShowPanel() {
    if (IPanelHost* host = Host()) host->SendAnalyticsEvent("LobbyClick", "PlayOnlineClicked", "PlayPanel", 1);
    KorvelPanel::ShowPanel();
    UpdateUI();
}

void PlayPanel::UpdateUI() {
    for (std::size_t i = 0; i < GameTypeContainers.size(); ++i)
        if (GameObject* container = GameTypeContainers[i].Get())
            container->SetActive(static_cast<GameType>(i) == GameType::EightBall);
}

void PlayPanel::OnGameTypeButtonClicked(int gameType) {
    if (gameType < 0 || gameType > static_cast<int>(GameType::PowerSnooker)) {
        Logger::LogError("PlayPanel: no game type " + std::to_string(gameType));
        return;
    }
    ProcessGameTypeSelection(static_cast<GameType>(gameType));
}

void PlayPanel::ProcessGameTypeSelection(GameType gameType) {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    lobby->SelectedGameType = gameType;
    switch (mPlayPanelType) {
    case PlayPanelType::Practice: lobby->EnterPractice(); break;
    case PlayPanelType::VersusBot: lobby->EnterVersusAI(false, true); break;
    case PlayPanelType::HotSeat: lobby->EnterHotseat(); break;
    case PlayPanelType::Ranked: {
        // Ranked play is a tournament: the rounds when a round is open in this game type, else the tiers.
        WebApiConnection* web = lobby->GetWebConnection();
        PlayerData* player = web ? web->PlayerData.get() : nullptr;
        const auto* progress = player ? player->GetUserTournamentProgress(gameType) : nullptr;
        lobby->GoToPanel(progress && progress->CurrentRoundIndex ? PanelType::RoundEntry : PanelType::TournamentEntry);
        break;
    }
    }
}

} // namespace Quendra
