#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

// The menu of the offline modes: practice, a match against the computer, hot-seat and the friends list.
// Its buttons are bound in the scene.
class PracticePanel : public KorvelPanel {
public:
    PracticePanel() = default;
    PracticePanel(const PracticePanel& other) : KorvelPanel(other) {}

    void OnPracticeButtonClicked();
    void OnVersusBotButtonClicked();
    void OnHotseatButtonClicked();
    // Offline the friends list cannot open; the offline box says so.
    void OnFriendListButtonClicked();
};

} // namespace Quendra
