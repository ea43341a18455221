#pragma once
#include <vector>

#include "frame/panels/korvel_panel.h"

namespace Quendra {

namespace UI {
class Text;
}

// The popup listing every division with the Elo at which it begins, filled the first time it is shown.
class LeagueInformationPanel : public KorvelPanel {
public:
    LeagueInformationPanel() = default;
    LeagueInformationPanel(const LeagueInformationPanel& other) : KorvelPanel(other) {}

    // Row i: the lowest Elo and the name of division i.
    std::vector<Ref<UI::Text>> LeagueTexts, DivisionNameTexts;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShownForFirstTime() override;
    void CloseButtonClicked();
};

} // namespace Quendra
