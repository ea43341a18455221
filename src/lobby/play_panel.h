#pragma once
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "records/web/game_type.h"
#include "records/web/user_tournament_progress_data.h"

namespace Quendra {

class GameTypeButtonContainer;
class LobbyManager;
namespace UI {
class Text;
}

// Turns the chosen play mode into a match start: one button container per game type (only eight-ball is
// offered), pressed by the lobby as soon as a mode is chosen. In ranked mode each container tells of the
// tournament the player can resume in its game type.
class PlayPanel : public KorvelPanel {
public:
    enum class PlayPanelType : int { Ranked = 0, Practice = 1, VersusBot = 2, HotSeat = 3 };

    PlayPanel() = default;
    PlayPanel(const PlayPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> Header;
    // One per game type, at the index of the type's number (set in the scene).
    std::vector<Ref<GameTypeButtonContainer>> GameTypeContainers;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // Stores the mode and sets the heading; a value outside the modes only stores it.
    void SetShowOption(PlayPanelType type);
    PlayPanelType Mode() const { return mPlayPanelType; }
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    // Only the eight-ball container is shown.
    void UpdateUI();
    void OnGameTypeButtonClicked(int gameType);
    void OnGameModeRuleInfoButtonClicked(int gameType);
    bool IsPlayerInTournament(QuendraService::GameType gameType);
    void ProcessGameTypeSelection(QuendraService::GameType gameType);

private:
    LobbyManager* Lobby() const;
    void ReloadProgress();
    void SetResumeInfos();

    PlayPanelType mPlayPanelType = PlayPanelType::Ranked;
    std::vector<QuendraService::UserTournamentProgressData> mProgressDatas;
};

} // namespace Quendra
