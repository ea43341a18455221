#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

// The menu of the two mini games.
class MinigamesPanel : public KorvelPanel {
public:
    MinigamesPanel() = default;
    MinigamesPanel(const MinigamesPanel& other) : KorvelPanel(other) {}

    void OnHiloButtonClicked();
    void OnLuckySpinButtonClicked();
};

} // namespace Quendra
