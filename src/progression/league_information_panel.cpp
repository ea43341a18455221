#include "progression/league_information_panel.h"

#include <cmath>
#include <sstream>

#include "lobby/lobby_manager.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "web/player_data.h"
#include "records/web/division_data.h"
#include "records/web/game_data.h"

namespace Quendra {

void LeagueInformationPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
}

void LeagueInformationPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    const PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->GameData || !player->GameData->Divisions) return;
    const auto& divisions = *player->GameData->Divisions;
    for (std::size_t i = 0; i < divisions.size() && i < LeagueTexts.size(); ++i) {
        // The general number form: 1200 shows as "1200", no separators, no decimals for a whole value.
        std::ostringstream elo;
        elo << divisions[i].MinElo;
        if (UI::Text* text = LeagueTexts[i].Get()) text->SetText(elo.str());
        if (i < DivisionNameTexts.size())
            if (UI::Text* text = DivisionNameTexts[i].Get()) text->SetText(divisions[i].DivisionName);
    }
}

void LeagueInformationPanel::CloseButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    // Through the page stack, so the popup does not stay on it hidden.
    mLobbyManager->Back();
}

} // namespace Quendra
