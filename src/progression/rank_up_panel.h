#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Image;
class Text;
} // namespace UI

// The popup of a division reached: its emblem and name. Opened by the popup queue for each pushed rise.
class RankUpPanel : public KorvelPanel {
  public:
    RankUpPanel() = default;
    RankUpPanel(const RankUpPanel& other) : KorvelPanel(other) {}

    Ref<UI::Image> DivisionImage;
    Ref<UI::Text> RankText;
    Ref<GameObject> UnlockedItemsRoot;
    Ref<GameObject> TextYouUnlocked;
    Ref<KorvelButton> ContinueButton;
    Ref<KorvelButton> CloseButton;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;

  private:
    void OnCloseClicked();
};

} // namespace Quendra
