#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

// The lobby's home page, always at the bottom of the page stack. Its play button offers the offline
// modes while the ranked tournaments are not reachable.
class MainPanel : public KorvelPanel {
public:
    MainPanel() = default;
    MainPanel(const MainPanel& other) : KorvelPanel(other) {}

    using KorvelPanel::OnShown;
    // Shown again (a page or popup over it closed): the queued popups follow.
    void OnShown(bool visibleAtBackground) override;
    // Ranked play, eight-ball.
    void OnPlayButtonClicked();
    // The menu of practice, computer and hot-seat matches.
    void OnOfflineModesButtonClicked();

private:
    bool mShownBefore = false;
};

} // namespace Quendra
