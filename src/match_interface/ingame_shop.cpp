/*
 * Takes an offer from the wallet check through the confirmation box to the purchase post, or to a
 * currency shop when the balance is too low. The balance comes from the user data of the hub's web
 * connection, and the reply goes to the caller's callback. PaymentOriginData is shared state:
 * BuyOffer and OnNotEnoughCurrency write it before a shop opens, so that it tells where the player
 * came from.
 */
#include "match_interface/ingame_shop.h"

#include <algorithm>

#include "frame/localization/localization.h"
#include "frame/tools/helper_manager.h"
#include "frame/panels/gui_panel.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/json/json.h"
#include "records/web/buy_offer_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "services/quendra_adjust.h"
#include "web/player_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

void IngameShop::BuyOffer(const QuendraService::OfferData& offerData,
                          QuendraService::TransactionOrigin transactionOrigin, OfferCallback callback) {
    using QuendraService::PriceType;
    WebApiConnection* web = mHub.GetWebConnection();
    // Null without a connection, player data or user; the balance then counts as 0.
    const auto user = web && web->PlayerData ? web->PlayerData->UserData : nullptr;
    const std::string description = Tools::HelperManager::GetOfferName(offerData);
    // A missing price counts as 0, which passes the wallet check and goes on to the confirmation.
    const int price = offerData.Price.value_or(0);
    // An offer without a price type is paid in chips; one in another currency has no balance here.
    const PriceType type = offerData.PriceType.value_or(PriceType::Chip);
    std::string currency;
    std::int64_t balance = 0;
    if (type == PriceType::Gold) {
        currency = Localization::Localize("ID_Gold");
        balance = user ? user->Gold : 0;
    } else if (type == PriceType::Chip) {
        currency = Localization::Localize("ID_Chips");
        balance = user ? user->Chips : 0;
    }
    // Strictly less, so an exact balance is enough: 500 chips buy an offer priced 500, while 499
    // lead to the shop.
    if (balance < price) {
        if (transactionOrigin == QuendraService::TransactionOrigin::Shop)
            PaymentOriginData = QuendraService::PaymentOrigin::Shop;
        // The blocker also disables input, so it has to be down before the shop opens or the
        // player could not use the panel.
        mHub.SetBlockerActive(false);
        OnNotEnoughCurrency(PaymentOriginData, type, false, false);
        return;
    }
    IngameMessageBox* box = mHub.MessageBox.Get();
    if (!box) return;
    const std::string title = Localization::Format(Localization::Localize("ID_BuyFor"), {description, currency});
    const std::string text =
        Localization::Format(Localization::Localize("ID_DoYouWantoBuy"),
                             {description, std::to_string(price), currency}) +
        "\n" + Localization::Format(Localization::Localize("ID_YouHaveCurrency"), {std::to_string(balance), currency});
    // The box may be answered long after this call, so its handler holds a Ref and asks again for
    // the hub and the connection. If either is gone, the confirmation does nothing.
    Ref<IngameUIManager> self(&mHub);
    box->SetupConfirmMessageBox(
        true, title, text,
        [self, offerData, transactionOrigin, callback] {
            IngameUIManager* hub = self.Get();
            WebApiConnection* connection = hub ? hub->GetWebConnection() : nullptr;
            if (!connection) return;
            QuendraService::BuyOfferRequest request;
            request.OfferId = offerData.OfferId;
            request.TransactionOrigin = transactionOrigin;
            connection->PostData(std::string(QuendraService::WebRoutes::BuyOffer), Json::Write(request),
                                 [callback, offerData](const ResponseResult& reply) {
                                     if (callback) callback(reply, offerData);
                                 });
            // Raised only after the player has confirmed and the request is posted; the reply
            // handler above does not lower it.
            hub->SetBlockerActive(true);
        },
        nullptr, ButtonType::Yellow, ButtonType::Blue, Localization::Localize("ID_Buy"),
        Localization::Localize("ID_Cancel"), true, true);
}

void IngameShop::OnNotEnoughCurrency(QuendraService::PaymentOrigin paymentOrigin, QuendraService::PriceType priceType,
                                     bool isOwned, bool quickCharge) {
    using QuendraService::PaymentOrigin;
    PaymentOriginData = paymentOrigin;
    // An item already owned needs a recharge, so the caller's origin is replaced by one of the two
    // recharge origins. BuyOffer passes false and keeps its own.
    if (isOwned)
        PaymentOriginData = quickCharge ? PaymentOrigin::InGameOutOfChargePanel : PaymentOrigin::InGameRechargeItem;
    ShowPanel(priceType == QuendraService::PriceType::Gold);
}

void IngameShop::ShowPanel(bool gold) {
    if (GuiPanel* panel = (gold ? mHub.IngameBuyGoldPanel : mHub.IngameBuyChipPanel).Get()) panel->ShowPanel();
}

void IngameShop::HidePanel(bool gold) {
    GuiPanel* panel = (gold ? mHub.IngameBuyGoldPanel : mHub.IngameBuyChipPanel).Get();
    // Hiding is skipped for a panel that is not showing, so OnPaymentFinished can close both shops
    // without knowing which was open.
    if (panel && panel->IsVisible) panel->HidePanel();
}

void IngameShop::OnPaymentFinished() {
    HidePanel(false);
    HidePanel(true);
}

void IngameShop::SendNamedEvent(const std::string& name) {
    // The web analytics hear it through the hub, which waits for its tracker.
    QuendraAdjust::SendNamedEvent(name, false);
    // The one name serves as category, action and label, with a count of 1.
    mHub.SendAnalyticsEvent(name, name, name, 1);
}

} // namespace Quendra
