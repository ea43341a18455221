#pragma once
#include "progression/progression_popup_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// One popup per newly earned trophy, with its name. Shown by the popup queue.
class TrophyEarnedPanel : public ProgressionPopupPanel {
public:
    TrophyEarnedPanel() = default;
    TrophyEarnedPanel(const TrophyEarnedPanel& other) : ProgressionPopupPanel(other) {}

    Ref<UI::Text> TrophyNameText;

    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
};

} // namespace Quendra
