#pragma once
#include "progression/progression_popup_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class RawImage;
class Text;
} // namespace UI

// One popup per newly earned trophy, with its picture and name. Shown by the popup queue.
class TrophyEarnedPanel : public ProgressionPopupPanel {
public:
    TrophyEarnedPanel() = default;
    TrophyEarnedPanel(const TrophyEarnedPanel& other) : ProgressionPopupPanel(other) {}

    Ref<UI::Text> TrophyNameText;
    Ref<UI::RawImage> ItemRawImage;

    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
    void OnHide() override;

private:
    // Counts the showings, so a picture that arrives for an earlier one (or after the popup closed) is dropped.
    int mShowing = 0;
};

} // namespace Quendra
