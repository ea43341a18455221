#include "progression/trophy_earned_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "lobby/popup_queue_item.h"
#include "platform/ui/text.h"

namespace Quendra {

void TrophyEarnedPanel::ShowPopup(const UI::PopupQueueItem& item) {
    const bool trophy = item.ItemDetailData && item.ItemDetailData->TrophyItemData;
    if (UI::Text* name = TrophyNameText.Get())
        name->SetText(trophy ? Localization::Localize(item.ItemDetailData->TrophyItemData->Description)
                             : std::string());
}

} // namespace Quendra
