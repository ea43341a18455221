#pragma once
#include <cstdint>

#include "frame/panels/korvel_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// The popup of a level reached: the old level, then the new one as its effect plays, and the stars it
// brought. Opened only by the lobby's popup queue, one per pushed level-up. Main thread.
class LevelUpPanel : public KorvelPanel {
  public:
    static constexpr float LEVEL_EFFECT_DELAY = 0.5f;

    LevelUpPanel() = default;
    LevelUpPanel(const LevelUpPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> LevelText;
    Ref<UI::Text> UnlockItemTitle;
    Ref<GameObject> StarImage;
    Ref<GameObject> levelRewardRoot;
    Ref<KorvelButton> ContinueButton;
    Ref<KorvelButton> CloseButton;
    Ref<GameObject> ShopButton;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    std::int32_t NewLevel() const { return mNewLevel; }

  private:
    void OnCloseClicked();
    std::int32_t mNewLevel = 0;
};

} // namespace Quendra
