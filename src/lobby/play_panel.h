#pragma once
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "records/web/game_type.h"

namespace Quendra {

class LobbyManager;
namespace UI {
class Text;
}

// Turns the chosen play mode into a match start: one button per game type (only eight-ball is offered),
// pressed by the lobby as soon as a mode is chosen.
class PlayPanel : public KorvelPanel {
public:
    enum class PlayPanelType : int { Ranked = 0, Practice = 1, VersusBot = 2, HotSeat = 3 };

    PlayPanel() = default;
    PlayPanel(const PlayPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> Header;
    // One per game type, at the index of the type's number (set in the scene).
    std::vector<Ref<GameObject>> GameTypeContainers;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // Stores the mode and sets the heading; a value outside the modes only stores it.
    void SetShowOption(PlayPanelType type);
    PlayPanelType Mode() const { return mPlayPanelType; }
    void ShowPanel() override;
    // Only the eight-ball container is shown.
    void UpdateUI();
    void OnGameTypeButtonClicked(int gameType);
    void ProcessGameTypeSelection(QuendraService::GameType gameType);

private:
    LobbyManager* Lobby() const;
    PlayPanelType mPlayPanelType = PlayPanelType::Ranked;
};

} // namespace Quendra
