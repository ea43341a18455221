#pragma once
#include <cstdint>

#include "progression/progression_popup_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// The popup of a level reached: the old level, then the new one as its effect plays, and the stars it
// brought. Opened only by the lobby's popup queue, one per pushed level-up. Main thread.
class LevelUpPanel : public ProgressionPopupPanel {
public:
    static constexpr float LEVEL_EFFECT_DELAY = 0.5f;

    LevelUpPanel() = default;
    LevelUpPanel(const LevelUpPanel& other) : ProgressionPopupPanel(other) {}

    Ref<UI::Text> LevelText;
    Ref<UI::Text> UnlockItemTitle;
    Ref<GameObject> StarImage;
    Ref<GameObject> levelRewardRoot;
    Ref<GameObject> ShopButton;

    using KorvelPanel::OnShown;
    using ProgressionPopupPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    std::int32_t NewLevel() const { return mNewLevel; }

private:
    std::int32_t mNewLevel = 0;
};

} // namespace Quendra
