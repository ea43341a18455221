/*
 * Carries out the steps that offer popups share when buying: ask, post, check the reply and apply
 * the result. Confirm only shows the box and leaves the purchase to its callback. Post raises the
 * input blocker, which stays up while the request runs; PassBought lowers it after a success, and
 * closing the payment-failed box does so after a failure. Callers are expected to pass the reply
 * through Read before PassBought, because PassBought writes the balances without checking them
 * again.
 */
#include "progression/korvel_pass_offer_purchase.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/json/json.h"
#include "progression/progression_popups.h"
#include "progression/purchase_rank_and_reward_panel.h"
#include "web/player_data.h"
#include "records/web/buy_offer_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::OfferData;

// The caller passes in the currency name and balance, so this function makes no check that the
// player can afford the offer. A missing price is shown as 0.
void KorvelPassOfferPurchase::Confirm(LobbyManager& lobby, const OfferData& offer, const std::string& currency,
                                      std::int64_t balance, bool buyYellow, std::function<void()> onBuy) {
    const std::string name = Localization::Localize(offer.Description);
    const std::string price = std::to_string(offer.Price.value_or(0));
    const std::string text =
        Localization::Format(Localization::Localize("ID_DoYouWantoBuy"), {name, price, currency}) + "\n" +
        Localization::Format(Localization::Localize("ID_YouHaveCurrency"), {std::to_string(balance), currency});
    // The cancel button may be pressed long after this call, so it reaches the lobby through a Ref
    // instead of the reference parameter.
    Ref<LobbyManager> self(&lobby);
    MessageBoxButtonData buy(Localization::Localize("ID_Buy"), nullptr, std::move(onBuy),
                             buyYellow ? ButtonType::Yellow : ButtonType::Blue);
    MessageBoxButtonData cancel(
        Localization::Localize("ID_Cancel"), nullptr,
        [self] {
            if (LobbyManager* l = self.Get()) l->Back();
        },
        buyYellow ? ButtonType::Blue : ButtonType::Yellow);
    // Order and colour change together, so the first button is the yellow one in both cases: buy
    // when `buyYellow` is set, cancel when it is not.
    std::vector<MessageBoxButtonData> buttons;
    // The ticket offer lists cancel first.
    if (buyYellow) buttons = {buy, cancel};
    else buttons = {cancel, buy};
    lobby.PlaySound(SoundType::Info, true);
    if (MessageBoxPanel* box = lobby.MessageBoxPanel.Get())
        box->ShowMessageBox(Localization::Format(Localization::Localize("ID_BuyFor"), {name, currency}), text, buttons);
}

void KorvelPassOfferPurchase::Post(LobbyManager& lobby, const OfferData& offer, Reply reply) {
    WebApiConnection* web = lobby.GetWebConnection();
    // Leaving before the blocker goes up matters: without a connection no reply would come to take
    // it down again.
    if (!web) return;
    lobby.EnableBlocker();
    QuendraService::BuyOfferRequest request;
    request.OfferId = offer.OfferId;
    request.TransactionOrigin = QuendraService::TransactionOrigin::Promotions;
    // The offer is captured by copy because the caller's reference may no longer be valid when the
    // reply arrives. An empty `reply` is allowed and skipped.
    web->PostData(std::string(QuendraService::WebRoutes::BuyOffer), Json::Write(request),
                  [reply, offer](const ResponseResult& result) {
                      if (reply) reply(result, offer);
                  });
}

std::optional<QuendraService::BuyOfferResponse> KorvelPassOfferPurchase::Read(const ResponseResult& reply,
                                                                              const char* who) {
    // The status is checked first, so the body of a failed reply is never parsed.
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::LogError(std::string(who) + ".BuyOfferResponse(): Response status is not ResponseCode.Success");
        return std::nullopt;
    }
    auto read = Json::Read<QuendraService::BuyOfferResponse>(reply.Data);
    // Zero is a valid final balance; one negative value among chips, golds and stars rejects the
    // whole reply, so no part of it is applied.
    if (!read.Ok() || read.Value().FinalChips < 0 || read.Value().FinalGolds < 0 || read.Value().FinalStars < 0) {
        // The parse error is read only when parsing failed; a reply that parsed can get here only
        // through a negative balance.
        Logger::LogError(std::string(who) + ".BuyOfferResponse(): unreadable reply, nothing changes: " +
                         (read.Ok() ? std::string("negative balance") : read.Error()));
        return std::nullopt;
    }
    return read.Value();
}

void KorvelPassOfferPurchase::ShowPaymentFailedMessageBox(LobbyManager& lobby) {
    MessageBoxPanel* box = lobby.MessageBoxPanel.Get();
    if (!box) return;
    // The box's own close button removes the blocker.
    box->ShowMessageBox(Localization::Localize("ID_PaymentFailed"),
                        Localization::Format(Localization::Localize("ID_PaymentFailedInfo"), {}),
                        MessageBoxPanel::ButtonList{});
}

void KorvelPassOfferPurchase::PassBought(LobbyManager& lobby, const OfferData& offer,
                                         const QuendraService::BuyOfferResponse& response, bool updateStars,
                                         bool refreshItems) {
    WebApiConnection* web = lobby.GetWebConnection();
    PlayerData* player = ProgressionPopups::Player(lobby);
    if (!web || !player || !player->UserData) return;
    // Read before anything below changes the player's data, so the reveal starts from the rank
    // held before the purchase.
    const int rankBefore = player->Rank();
    web->UpdateUserCurrency(response.FinalChips, response.FinalGolds);
    if (updateStars) web->UpdateUserStars(response.FinalStars);
    auto& progress = player->UserData->UserSeasonProgressData;
    // A player without a season progress record gets a fresh one, so that the pass flag has a
    // place to be stored.
    if (!progress) progress.emplace();
    // Set locally, so the pass shows as owned without waiting for user data to be fetched again.
    progress->IsKorvelPassPlayer = true;
    if (refreshItems) lobby.SendGetUserItemsRequest();
    // The reveal is prepared before the celebration opens; if the panel is missing or of another
    // type, this step is skipped and the rest still runs.
    if (auto* reveal =
            dynamic_cast<PurchaseRankAndRewardPanel*>(lobby.GetPanel(PanelType::KorvelPassPurchaseRankAndRewardPanel)))
        reveal->SetKorvelPassUpgradeOfferSettings(0, offer.OfferType, rankBefore);
    // Closing comes before opening, so it can only affect popups that were there before the
    // celebration.
    lobby.CloseAllPopups();
    lobby.DisableBlocker();
    lobby.GoToPanel(PanelType::KorvelPassUpgradedPanel);
}

void KorvelPassOfferPurchase::OpenGoldPopup(LobbyManager& lobby, const std::string& message) {
    // A payment popup handler set on the lobby takes precedence; the shop component is used only
    // when there is none. Both get the price type Gold, even when the message speaks of chips.
    if (lobby.OpenPaymentPopup) lobby.OpenPaymentPopup(QuendraService::PriceType::Gold, message, std::nullopt);
    else if (Shop* shop = lobby.GetComponent<Shop>())
        shop->GoToNotEnoughCurrencyPopup(message, QuendraService::PriceType::Gold);
}

} // namespace Quendra
