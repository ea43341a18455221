#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

// The lobby's home page, always at the bottom of the page stack. Its play button offers the offline
// modes while the ranked tournaments are not reachable.
class MainPanel : public KorvelPanel {
public:
    MainPanel() = default;
    MainPanel(const MainPanel& other) : KorvelPanel(other) {}

    // Ranked play, eight-ball.
    void OnPlayButtonClicked();
    // The menu of practice, computer and hot-seat matches.
    void OnOfflineModesButtonClicked();
};

} // namespace Quendra
