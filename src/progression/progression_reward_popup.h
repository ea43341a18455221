#pragma once
#include "progression/progression_popup_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// One reward line from the season, the tournaments or the mini games: what was won and how much. Shown
// by the popup queue, one line at a time.
class ProgressionRewardPopup : public ProgressionPopupPanel {
public:
    ProgressionRewardPopup() = default;
    ProgressionRewardPopup(const ProgressionRewardPopup& other) : ProgressionPopupPanel(other) {}

    Ref<UI::Text> TitleText;
    Ref<UI::Text> RewardText;

    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
};

} // namespace Quendra
