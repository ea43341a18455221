#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// One popup per newly earned trophy, with its name. Shown by the popup queue.
class TrophyEarnedPanel : public KorvelPanel {
  public:
    TrophyEarnedPanel() = default;
    TrophyEarnedPanel(const TrophyEarnedPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TrophyNameText;
    Ref<KorvelButton> ContinueButton;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
};

} // namespace Quendra
