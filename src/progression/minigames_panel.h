#pragma once
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"

namespace Quendra {

class TipsManager;

// The menu of the two mini games.
class MinigamesPanel : public KorvelPanel {
public:
    MinigamesPanel() = default;
    MinigamesPanel(const MinigamesPanel& other) : KorvelPanel(other) {}

    void OnHiloButtonClicked();
    void OnLuckySpinButtonClicked();
    // The tip buttons: 0 the high-low game's description, 1 the lucky spin's.
    void OnTipButtonClicked(int tipId);
    void OnHide() override;

    Ref<TipsManager> Tips;
};

} // namespace Quendra
