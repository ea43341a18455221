/*
 * Asks the player about one item that ran out of charge and, on yes, fetches its recharge offer
 * and hands it to the out-of-charge panel. ShowPanel picks the first listed item that is missing
 * from mShownItems and keeps it in mSelectedItem; both buttons act on that selection and then
 * record it as asked. The offer arrives later in a reply callback, after the question has been
 * hidden.
 */
#include "inventory/recharge_popup_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "inventory/ingame_recharge_view.h"
#include "inventory/out_of_charge_panel.h"
#include "lobby/lobby_recharge_popup_manager.h"
#include "frame/panels/i_ingame_panel_host.h"
#include "platform/json/json.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

void RechargePopupPanel::Initialize(IIngamePanelHost* ingameUIManager) {
    GuiPanel::Initialize(ingameUIManager);
    // Starts a new round of questions: items asked about before this call can be asked about
    // again.
    mShownItems.clear();
    // The button callbacks hold a Ref and check it on each click, so a click that finds no panel
    // does nothing.
    Ref<RechargePopupPanel> self(this);
    if (KorvelButton* later = LaterButton.Get())
        later->SetButtonProperties([self] {
            if (RechargePopupPanel* p = self.Get()) p->OnLaterButtonClicked();
        });
    if (KorvelButton* yes = YesButton.Get())
        yes->SetButtonProperties([self] {
            if (RechargePopupPanel* p = self.Get()) p->OnYesButtonClicked();
        });
}

// The host's connection is preferred and mWebConnection is the fallback when there is no host or
// it has none. The result can still be null, so callers check it.
WebApiConnection* RechargePopupPanel::Web() const {
    WebApiConnection* web = mIngameUIManager ? mIngameUIManager->GetWebConnection() : nullptr;
    return web ? web : mWebConnection;
}

void RechargePopupPanel::ShowPanel(const std::vector<Guid>& outOfChargeItems) {
    mOutOfChargeItems = outOfChargeItems;
    // Reset before the search, so a list with nothing new leaves no stale selection. With A
    // already asked about, {A, B} selects B; with both asked about, the method returns and nothing
    // shows.
    mSelectedItem.reset();
    for (const Guid& id : outOfChargeItems)
        if (std::find(mShownItems.begin(), mShownItems.end(), id) == mShownItems.end()) {
            mSelectedItem = id;
            break;
        }
    if (!mSelectedItem) return;
    WebApiConnection* web = Web();
    const QuendraService::UserData* user = web && web->PlayerData ? web->PlayerData->UserData.get() : nullptr;
    const QuendraService::ItemData* item = nullptr;
    if (user && user->UserItems)
        for (const auto& owned : *user->UserItems)
            if (owned.ItemData && owned.ItemData->ItemId == *mSelectedItem) {
                item = &*owned.ItemData;
                break;
            }
    // An item the session does not know is not asked about (and not again).
    if (!item) {
        Logger::LogWarning("RechargePopupPanel: out-of-charge item " + mSelectedItem->ToString() + " is not owned");
        // Marked although no question was shown: otherwise the next call would stop at the same
        // unknown item again and not reach those listed after it.
        MarkShown();
        return;
    }
    // The item is named by its class, not by its own name: a class whose enum name is Glove looks
    // up the key "ID_Glove".
    if (UI::Text* text = QuestionText.Get())
        text->SetText(Localization::Format(Localization::Localize("ID_RechargeInfo"),
                                           {Localization::Localize("ID_" + std::string(EnumName(item->ItemClass)))}));
    GuiPanel::ShowPanel();
}

// Does nothing without a selection, and adds an id once, so mShownItems holds no duplicates.
void RechargePopupPanel::MarkShown() {
    if (mSelectedItem && std::find(mShownItems.begin(), mShownItems.end(), *mSelectedItem) == mShownItems.end())
        mShownItems.push_back(*mSelectedItem);
}

void RechargePopupPanel::OnLaterButtonClicked() {
    if (mIngameUIManager) mIngameUIManager->PlaySound(SoundType::ButtonClick, true);
    HidePanel();
    MarkShown();
}

void RechargePopupPanel::OnYesButtonClicked() {
    if (mIngameUIManager) mIngameUIManager->PlaySound(SoundType::ButtonClick, true);
    HidePanel();
    if (!mSelectedItem) return;
    // Offline or without a connection no offer is requested and the lobby's list keeps the item,
    // but it still counts as asked about below.
    if (WebApiConnection* web = Web(); web && !WebApiConnection::IsOfflineModeEnabled) {
        Ref<RechargePopupPanel> self(this);
        web->PostData(std::string(QuendraService::WebRoutes::GetChargedPurchasableItemData),
                      Json::Write(*mSelectedItem), [self](const ResponseResult& reply) {
                          if (RechargePopupPanel* p = self.Get()) p->GetChargedPurchasableItemDataResponse(reply);
                      });
        // Tied to the player's yes and not to the reply: the status of the reply plays no part in
        // this removal.
        LobbyRechargePopupManager::Of(*web).RemoveOutOfChargeItem(*mSelectedItem);
    }
    MarkShown();
}

// The reply must be successful, readable, name an item and carry no negative price before it is
// stored. A rejected reply leaves the previous offer in place and opens nothing.
void RechargePopupPanel::GetChargedPurchasableItemDataResponse(const ResponseResult& reply) {
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::Log("RechargePopupPanel.GetIngameOfferItemResponse returned " + std::string(EnumName(reply.Status)),
                    Logger::LogLevel::Always);
        return;
    }
    auto read = Json::Read<QuendraService::PurchasableItemData>(reply.Data);
    if (!read.Ok() || !read.Value().ItemData || read.Value().ChipPrice < 0 || read.Value().GoldPrice < 0) {
        Logger::LogError("RechargePopupPanel: unreadable recharge offer, nothing shown: " +
                         (read.Ok() ? std::string("no item or a negative price") : read.Error()));
        return;
    }
    // Stored before the view is looked up, so Offer() has it even when no panel is there to show
    // it.
    purchasableItemData = read.Value();
    IngameRechargeView* view = IngameRechargeView::Find();
    if (OutOfChargePanel* panel = view ? view->OutOfCharge.Get() : nullptr) panel->ShowItem(*purchasableItemData);
}

} // namespace Quendra
