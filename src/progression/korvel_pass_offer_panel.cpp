/*
 * Sells the season pass and its 25-rank bundle from a popup. Each showing hands the current offers
 * to the two cards, and BuyOffer starts the purchase: it compares the balance with the price and
 * leads either to the shortage popup or to the confirmation box. Confirming posts the purchase,
 * and the reply ends in the payment-failed box or in PassBought followed by a named event. The
 * steps after the balance check run in callbacks, which hold a Ref to the panel and their own copy
 * of the offer.
 */
#include "progression/korvel_pass_offer_panel.h"

#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/ui/text.h"
#include "progression/korvel_pass_offer_item.h"
#include "progression/progression_popups.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/response_result.h"

namespace Quendra {

using QuendraService::ItemOfferType;
using QuendraService::OfferData;
using QuendraService::PriceType;

LobbyManager* KorvelPassOfferPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void KorvelPassOfferPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    // Set after the base call, so this value stands whatever the base initialization does with the
    // field.
    ShowOption = ShowPanelOption::Popup;
}

void KorvelPassOfferPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    if (UI::Text* text = DescriptionText.Get())
        text->SetText(ProgressionPopups::SeasonEndsText(ProgressionPopups::Player(*lobby)));
    // The cards get their lobby once, here; the offers they sell are handed over again by
    // ShowPanel on each showing.
    for (KorvelPassOfferItem* item : {KorvelPassItem.Get(), KorvelBundleItem.Get()})
        if (item) item->Initialize(lobby, "KorvelPassOfferPanel");
}

void KorvelPassOfferPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    LobbyManager* lobby = Lobby();
    const PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    // The card is refilled only when the player has an offer of this type; otherwise it is left as
    // it was.
    if (KorvelPassOfferItem* item = KorvelPassItem.Get())
        if (const OfferData* offer = ProgressionPopups::FirstOffer(player, ItemOfferType::KorvelPassOffer))
            item->Init(*offer);
    if (KorvelPassOfferItem* item = KorvelBundleItem.Get())
        if (const OfferData* offer = ProgressionPopups::FirstOffer(player, ItemOfferType::KorvelPassWith25Ranks))
            item->Init(*offer);
}

void KorvelPassOfferPanel::BuyOffer(const OfferData& offer, QuendraService::TransactionOrigin origin) {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->UserData) return;
    const std::string name = Localization::Localize(offer.Description);
    // An offer without a price type compares unequal to Chip and so counts as gold, in line with
    // the Gold fallback passed to the shortage call below.
    const bool chip = offer.PriceType == PriceType::Chip;
    const std::string currency = Localization::Localize(chip ? "ID_Chips" : "ID_Gold");
    const std::int64_t balance = chip ? player->UserData->Chips : player->UserData->Gold;
    // A balance equal to the price is enough: at a price of 500, 500 goes on to the confirmation
    // and 499 to the shortage popup. A missing price counts as 0.
    if (balance < offer.Price.value_or(0)) {
        OnNotEnoughCurrencyForBuyOffer(offer.PriceType.value_or(PriceType::Gold), offer, *player, false, name);
        return;
    }
    // The answer can come after this call has returned, so the callback goes through the Ref and
    // does nothing if the panel is gone.
    Ref<KorvelPassOfferPanel> self(this);
    KorvelPassOfferPurchase::Confirm(*lobby, offer, currency, balance, true, [self, offer, origin] {
        if (KorvelPassOfferPanel* p = self.Get()) p->OnOfferItemConfirmed(offer, origin);
    });
}

void KorvelPassOfferPanel::OnNotEnoughCurrencyForBuyOffer(PriceType priceType, const OfferData& offer,
                                                          const PlayerData& player, bool, const std::string& name) {
    LobbyManager* lobby = Lobby();
    if (!lobby || !player.UserData) return;
    const bool chip = priceType == PriceType::Chip;
    const std::int64_t balance = chip ? player.UserData->Chips : player.UserData->Gold;
    // With a price of 500 chips and a balance of 120, the arguments are "120", the chips' name,
    // "380" and the item's name.
    const std::string message =
        Localization::Format(Localization::Localize("ID_YouNeedXMoreToBuy"),
                             {std::to_string(balance), Localization::Localize(chip ? "ID_Chips" : "ID_Gold"),
                              std::to_string(offer.Price.value_or(0) - balance), name});
    KorvelPassOfferPurchase::OpenGoldPopup(*lobby, message);
}

void KorvelPassOfferPanel::OnOfferItemConfirmed(const OfferData& offer, QuendraService::TransactionOrigin) {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    Ref<KorvelPassOfferPanel> self(this);
    KorvelPassOfferPurchase::Post(*lobby, offer, [self](const ResponseResult& reply, const OfferData& bought) {
        if (KorvelPassOfferPanel* p = self.Get()) p->BuyOfferResponse(reply, bought);
    });
}

void KorvelPassOfferPanel::BuyOfferResponse(const ResponseResult& reply, const OfferData& offer) {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    const auto response = KorvelPassOfferPurchase::Read(reply, "KorvelPassOfferPanel");
    if (!response) {
        KorvelPassOfferPurchase::ShowPaymentFailedMessageBox(*lobby);
        return;
    }
    // The two flags have the stars taken from the reply as well and the user's items requested
    // again.
    KorvelPassOfferPurchase::PassBought(*lobby, offer, *response, true, true);
    // Reached only after a readable success reply, so a failed purchase sends no event.
    SendEvents(offer.OfferType);
}

// Offer types other than the two sold here leave the name null, and nothing is sent.
void KorvelPassOfferPanel::SendEvents(ItemOfferType offerType) {
    const char* name = offerType == ItemOfferType::KorvelPassWith25Ranks ? "PURCHASE_KORVEL_BUNDLE"
                       : offerType == ItemOfferType::KorvelPassOffer     ? "PURCHASE_KORVEL_PASS"
                                                                         : nullptr;
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager); name && lobby) lobby->SendNamedEvent(name);
}

} // namespace Quendra
