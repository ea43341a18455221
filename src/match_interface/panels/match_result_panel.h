#pragma once
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "match_interface/panels/match_result_panel_data.h"
#include "platform/engine/ref.h"

namespace Quendra {

class IngameButton;
class IngameUIManager;
class MatchRewardsPanel;

// The frame of the match result: holds the result of the last game over and the two ways out, back to
// the lobby and rematch; its child, the rewards panel, draws the result. Main thread.
class MatchResultPanel : public KorvelBehaviour {
public:
    Ref<MatchRewardsPanel> MatchRewardPanel;
    Ref<IngameButton> LobbyButton;
    std::optional<MatchResultPanelData> ResultData;

    void Initialize(IngameUIManager* hub);
    // Stores the data and shows this panel and then the rewards panel.
    void ShowPanel(MatchResultPanelData resultData);
    bool IsVisible() const;
    void ShowOpponentRematchRequest();
    void HideRematchButton();
    void OnLobbyButtonClicked();
    void OnRematchButtonClicked();

private:
    IngameUIManager* mHub = nullptr;
};

} // namespace Quendra
