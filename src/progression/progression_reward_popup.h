#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// One reward line from the season, the tournaments or the mini games: what was won and how much. Shown
// by the popup queue, one line at a time.
class ProgressionRewardPopup : public KorvelPanel {
  public:
    ProgressionRewardPopup() = default;
    ProgressionRewardPopup(const ProgressionRewardPopup& other) : KorvelPanel(other) {}

    Ref<UI::Text> TitleText;
    Ref<UI::Text> RewardText;
    Ref<KorvelButton> ContinueButton;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
};

} // namespace Quendra
