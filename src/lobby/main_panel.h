#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

// The lobby's home page, always at the bottom of the page stack: ranked play, the offline modes, the
// season pass and the mini games.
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
    // The season pass's reward track.
    void OnSeasonButtonClicked();
    // The menu of the mini games.
    void OnMinigamesButtonClicked();

private:
    bool mShownBefore = false;
};

} // namespace Quendra
