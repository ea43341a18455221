/*
 * Fills the popup for one earned trophy: the name at once, the picture when its download ends.
 * ShowPopup and OnHide both raise one counter, and the download's callback compares it with the
 * value it started with, so a late picture can't land on a later showing.
 */
#include "progression/trophy_earned_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_item.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "progression/trophy_item.h"
#include "web/web_api_connection.h"

namespace Quendra {

void TrophyEarnedPanel::ShowPopup(const UI::PopupQueueItem& item) {
    const int showing = ++mShowing;
    const QuendraService::TrophyItemData* trophy =
        item.ItemDetailData && item.ItemDetailData->TrophyItemData ? &*item.ItemDetailData->TrophyItemData : nullptr;
    if (UI::Text* name = TrophyNameText.Get())
        name->SetText(trophy ? Localization::Localize(trophy->Description) : std::string());
    UI::RawImage* image = ItemRawImage.Get();
    if (!image) return;
    // Hidden until its own picture arrives, so the previous trophy's picture isn't seen; offline
    // or without a trophy it stays hidden.
    image->SetEnabled(false);
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
    if (!trophy || !web || WebApiConnection::IsOfflineModeEnabled) return;
    web->DownloadTexture(
        TrophyItem::TrophyUrl(web->ContentHost, trophy->Name), GetInstanceID(),
        [self = Ref<TrophyEarnedPanel>(this), showing](const TexturePtr& texture) {
            TrophyEarnedPanel* panel = self.Get();
            // If showing 3 is closed, the counter stands at 4, and the picture asked for at 3 is
            // dropped.
            if (!panel || !texture || panel->mShowing != showing) return;
            if (UI::RawImage* picture = panel->ItemRawImage.Get()) {
                picture->SetTexture(texture);
                picture->SetEnabled(true);
            }
        },
        true, nullptr);
}

void TrophyEarnedPanel::OnHide() {
    ++mShowing;
    ProgressionPopupPanel::OnHide();
}

} // namespace Quendra
