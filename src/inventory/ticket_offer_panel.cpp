/*
 * Fills a two-card offer popup from the player's current offers and carries a purchase through to
 * its result. BuyOffer checks the currency and balance, then asks for confirmation;
 * OnOfferItemConfirmed posts the purchase, and BuyOfferResponse applies the reply. A balance that
 * is too low branches off to the gold popup instead. The steps after a confirmation or a reply run
 * in callbacks that hold a Ref to the panel and check it before use.
 */
#include "inventory/ticket_offer_panel.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "progression/korvel_pass_offer_item.h"
#include "progression/progression_popups.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ItemOfferType;
using QuendraService::OfferData;
using QuendraService::PriceType;

namespace {

// Text fields that are not bound are skipped, so callers need no null checks of their own.
void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}

// The pass card in this popup names the tickets it brings.
void FillPassCard(KorvelPassOfferItem* card, const OfferData& pass) {
    // A missing card is tolerated. The description is written after Init, so this text stays even
    // if Init fills the same field.
    if (!card) return;
    card->Init(pass);
    SetText(card->DescriptionText, Localization::Localize("ID_IncludesManyTickets"));
}

} // namespace

// Gives null when the host is absent or is not a LobbyManager, which is why the purchase steps
// test the result before using it.
LobbyManager* TicketOfferPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void TicketOfferPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    for (KorvelPassOfferItem* card : {OfferItemLeft.Get(), OfferItemRight.Get()})
        if (card) card->Initialize(Lobby(), "TicketOfferPanel");
}

// The layout depends on whether a ticket offer exists and whether the player owns the pass. With
// tickets, the left card sells them and the right card shows the pass to non-owners. Without
// tickets, a non-owner sees the pass on the left and the 25-rank pass on the right. An owner
// without a ticket offer matches neither branch, so cards and texts stay as they were.
void TicketOfferPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    LobbyManager* lobby = Lobby();
    const PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->UserData) return;
    const OfferData* tickets = ProgressionPopups::FirstOffer(player, ItemOfferType::TicketOffer);
    const OfferData* pass = ProgressionPopups::FirstOffer(player, ItemOfferType::KorvelPassOffer);
    // Used only when there is no ticket offer; otherwise the right card belongs to the plain pass.
    const OfferData* pass25 = ProgressionPopups::FirstOffer(player, ItemOfferType::KorvelPassWith25Ranks);
    // Missing season progress counts as not owning the pass.
    const bool owner =
        player->UserData->UserSeasonProgressData && player->UserData->UserSeasonProgressData->IsKorvelPassPlayer;
    KorvelPassOfferItem* left = OfferItemLeft.Get();
    KorvelPassOfferItem* right = OfferItemRight.Get();
    if (tickets) {
        if (left) left->Init(*tickets);
        SetText(TitleText, ProgressionPopups::UpperKey("ID_OutOfTickets"));
        SetText(DescriptionText, ProgressionPopups::UpperKey("ID_PurchaseTickets"));
        if (owner) {
            if (right) right->GetGameObject()->SetActive(false);
            if (GameObject* separator = Separator.Get()) separator->SetActive(false);
            SetText(InfoText, "");
        } else {
            if (pass) FillPassCard(right, *pass);
            SetText(InfoText, Localization::Localize("ID_KorvelPassOfferDescription"));
        }
    } else if (!owner) {
        if (pass) FillPassCard(left, *pass);
        if (pass25 && right) right->Init(*pass25);
        SetText(TitleText, ProgressionPopups::UpperKey("ID_KorvelPassOfferTitle"));
        SetText(DescriptionText, ProgressionPopups::SeasonEndsText(player));
        SetText(InfoText, Localization::Localize("ID_KorvelPassOfferDescription"));
    }
}

// Rejects an offer without a price type or in a currency other than gold or chips, then compares
// the price with the matching balance. A balance equal to the price is enough, and an offer
// without a price takes the same route as one the player cannot afford.
void TicketOfferPanel::BuyOffer(const OfferData& offer, QuendraService::TransactionOrigin origin) {
    LobbyManager* lobby = Lobby();
    const PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->UserData) return;
    if (!offer.PriceType) {
        Logger::LogError("TicketOfferPanel.BuyOffer(): Offer price type is null");
        return;
    }
    if (*offer.PriceType != PriceType::Gold && *offer.PriceType != PriceType::Chip) {
        Logger::LogError("TicketOfferPanel.BuyOffer(): Offer price type is not gold but it should be");
        return;
    }
    const bool gold = *offer.PriceType == PriceType::Gold;
    const std::int64_t balance = gold ? player->UserData->Gold : player->UserData->Chips;
    if (!offer.Price || balance < *offer.Price) {
        OnNotEnoughCurrencyForBuyOffer(offer);
        return;
    }
    // The confirmation may come after this call has returned, so the lambda keeps its own copy of
    // the offer and a Ref that is checked again, instead of the reference parameter and a raw
    // this.
    Ref<TicketOfferPanel> self(this);
    KorvelPassOfferPurchase::Confirm(*lobby, offer, Localization::Localize(gold ? "ID_Gold" : "ID_Chips"), balance,
                                     false, [self, offer, origin] {
                                         if (TicketOfferPanel* p = self.Get()) p->OnOfferItemConfirmed(offer, origin);
                                     });
}

void TicketOfferPanel::OnNotEnoughCurrencyForBuyOffer(const OfferData& offer) {
    LobbyManager* lobby = Lobby();
    const PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->UserData) return;
    // Star stands in for a missing price type so that the check below rejects it along with the
    // other unsupported currencies.
    const PriceType type = offer.PriceType.value_or(PriceType::Star);
    if (type != PriceType::Gold && type != PriceType::Chip) {
        Logger::LogError(
            "TicketOfferPanel.OnNotEnoughCurrencyForBuyOffer(): Offer price type is not gold but it should be");
        return;
    }
    const bool gold = type == PriceType::Gold;
    const std::int64_t balance = gold ? player->UserData->Gold : player->UserData->Chips;
    const std::string currency = Localization::Localize(gold ? "ID_Gold" : "ID_Chips");
    // An offer without a price names the whole of it as missing.
    const auto missing = static_cast<std::int32_t>(offer.Price.value_or(0) - balance);
    // The first line tells what the player has, the second what is lacking. With 320 gold and a
    // price of 500, the second text gets 320, the currency name, 180 and the offer name as its
    // arguments.
    const std::string message =
        Localization::Format(Localization::Localize("ID_YouHaveCurrency"), {std::to_string(balance), currency}) + "\n" +
        Localization::Format(Localization::Localize("ID_YouNeedXMoreToBuy"),
                             {std::to_string(balance), currency, std::to_string(std::max(0, missing)),
                              Localization::Localize("ID_TicketOffer")});
    KorvelPassOfferPurchase::OpenGoldPopup(*lobby, message);
}

// Popups are closed before the purchase is posted, so the reply can arrive when this panel is no
// longer showing. BuyOfferResponse therefore works on the lobby and the web connection and leaves
// the panel's own widgets alone.
void TicketOfferPanel::OnOfferItemConfirmed(const OfferData& offer, QuendraService::TransactionOrigin) {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    lobby->CloseAllPopups();
    Ref<TicketOfferPanel> self(this);
    KorvelPassOfferPurchase::Post(*lobby, offer, [self](const ResponseResult& reply, const OfferData& bought) {
        if (TicketOfferPanel* p = self.Get()) p->BuyOfferResponse(reply, bought);
    });
}

void TicketOfferPanel::OnOfferItemCancelled(const OfferData&) {
    if (LobbyManager* lobby = Lobby()) lobby->Back();
}

void TicketOfferPanel::BuyOfferResponse(const ResponseResult& reply, const OfferData& offer) {
    LobbyManager* lobby = Lobby();
    WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
    if (!web) return;
    // An empty result means the reply could not be used as a purchase; the player gets the payment
    // failed box and neither currency nor tickets change here.
    const auto response = KorvelPassOfferPurchase::Read(reply, "TicketOfferPanel");
    if (!response) {
        KorvelPassOfferPurchase::ShowPaymentFailedMessageBox(*lobby);
        return;
    }
    // Currency is replaced by the final totals from the reply, while tickets are added as a
    // difference: 2 tickets become 17. Both updates and the release of the blocker come before
    // EnterStoredChallenge, so the challenge step starts with the new tickets counted and input
    // free.
    if (offer.OfferType == ItemOfferType::TicketOffer) {
        web->UpdateUserCurrency(response->FinalChips, response->FinalGolds);
        web->AddRemoveUserTicket(TICKET_OFFER_TICKET_AMOUNT);
        lobby->DisableBlocker();
        if (EnterStoredChallenge) EnterStoredChallenge();
        else Logger::LogWarning("TicketOfferPanel: no challenge screen to re-enter");
        return;
    }
    // Pass purchases finish in the shared PassBought; the first flag tells it whether the 25-rank
    // variant was bought.
    KorvelPassOfferPurchase::PassBought(*lobby, offer, *response,
                                        offer.OfferType == ItemOfferType::KorvelPassWith25Ranks, false);
}

} // namespace Quendra
