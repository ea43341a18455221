#pragma once
#include "progression/progression_popup_panel.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Image;
class Text;
} // namespace UI

// The popup of a division reached: its emblem and name. Opened by the popup queue for each pushed rise.
class RankUpPanel : public ProgressionPopupPanel {
public:
    RankUpPanel() = default;
    RankUpPanel(const RankUpPanel& other) : ProgressionPopupPanel(other) {}

    Ref<UI::Image> DivisionImage;
    Ref<UI::Text> RankText;
    Ref<GameObject> UnlockedItemsRoot;
    Ref<GameObject> TextYouUnlocked;

    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
};

} // namespace Quendra
