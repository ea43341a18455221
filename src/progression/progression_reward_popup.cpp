/*
 * Fills the popup's two texts from a queue item, preferring the item's own title to the default
 * one.
 */
#include "progression/progression_reward_popup.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "lobby/popup_queue_item.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"

namespace Quendra {

void ProgressionRewardPopup::ShowPopup(const UI::PopupQueueItem& item) {
    if (UI::Text* title = TitleText.Get())
        title->SetText(item.Title ? *item.Title : ProgressionPopups::UpperKey("ID_YouWon"));
    // An item without a reward blanks the line, so no text from an earlier popup stays visible.
    if (UI::Text* text = RewardText.Get())
        text->SetText(item.ItemDetailData ? ProgressionPopups::RewardText(*item.ItemDetailData) : "");
}

} // namespace Quendra
