/*
 * Shows one offer on a card, reports to the server that it was seen or its buy button pressed, and
 * passes a purchase on to the popup that owns the card. Initialize supplies the lobby and the
 * owner's name and has to run before Init, since Init sends the seen report through that lobby.
 * Init stores the offer, and both the reports and the buy handler work from this stored copy.
 */
#include "progression/korvel_pass_offer_item.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "progression/korvel_pass_offer_purchase.h"
#include "records/web/update_offer_seen_data_request.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"

namespace Quendra {

float KorvelPassOfferItem::RoundingPrice(int price, int discountRate) {
    // A rate of 100 or more would divide by zero or below; such an offer shows its own price.
    if (discountRate >= 100) return static_cast<float>(price);
    // The division runs first and drops its remainder: 800 at rate 20 gives 800 / 80 = 10 and so
    // 1000, while 450 at rate 30 gives 450 / 70 = 6 and so 600. A price below 100 - rate gives 0.
    return static_cast<float>(price / (100 - discountRate) * 100);
}

void KorvelPassOfferItem::Initialize(LobbyManager* lobbyManager, std::string offerOrigin) {
    mLobbyManager = lobbyManager;
    mOfferOrigin = std::move(offerOrigin);
}

void KorvelPassOfferItem::SendOfferState(QuendraService::LastOfferState state) {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    // Without a connection or a stored offer, or in offline mode, the report is dropped and not
    // kept for later.
    if (!web || !mOfferData || WebApiConnection::IsOfflineModeEnabled) return;
    QuendraService::UpdateOfferSeenDataRequest request;
    request.OfferId = mOfferData->OfferId;
    request.LastOfferState = state;
    web->PostData(std::string(QuendraService::WebRoutes::UpdateOfferSeenData), Json::Write(request));
}

void KorvelPassOfferItem::OnBuyButtonClicked() {
    if (!mOfferData || !mLobbyManager) return;
    // Sent before the origin is checked, so the press is reported even if no popup matches.
    SendOfferState(QuendraService::LastOfferState::BuyClicked);
    PanelType owner;
    if (mOfferOrigin == "KorvelPassOfferPanel") owner = PanelType::KorvelPassOfferPanel;
    else if (mOfferOrigin == "TicketOfferPanel") owner = PanelType::TicketOfferPanel;
    else {
        Logger::LogError("KorvelPassOfferItem.OnBuyButtonClicked(): invalid offer origin");
        return;
    }
    // The owning popup must implement IOfferBuyer; with a missing panel or another type the cast
    // gives null and no purchase starts.
    if (auto* buyer = dynamic_cast<IOfferBuyer*>(mLobbyManager->GetPanel(owner)))
        buyer->BuyOffer(*mOfferData, QuendraService::TransactionOrigin::Offer);
}

void KorvelPassOfferItem::Init(const QuendraService::OfferData& data) {
    // Stored before the seen report, which reads the offer id from it.
    mOfferData = data;
    if (UI::Image* image = ItemImage.Get()) {
        // With no picture source or no picture for the name, the image is disabled instead of
        // being drawn empty.
        SpritePtr sprite = OfferSprite ? OfferSprite(data.ImageName) : nullptr;
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    }
    SendOfferState(QuendraService::LastOfferState::Seen);
    if (UI::Text* text = TitleText.Get()) text->SetText(ProgressionPopups::UpperKey(data.Description));
    if (UI::Text* text = DescriptionText.Get()) text->SetText(ProgressionPopups::UpperKey(data.SubDescription));
    if (UI::Text* text = PriceText.Get()) text->SetText(data.Price ? std::to_string(*data.Price) : "");
    const bool discounted = data.DiscountRate != 0;
    if (GameObject* go = NormalPriceObject.Get()) go->SetActive(discounted);
    if (GameObject* go = DiscountRateObject.Get()) go->SetActive(discounted);
    // Without a discount the rate and normal price texts keep their old content, while their
    // objects were switched off above.
    if (!discounted) return;
    if (UI::Text* text = DiscountRateText.Get())
        text->SetText(
            Localization::Format(ProgressionPopups::UpperKey("ID_DiscountRate"), {std::to_string(data.DiscountRate)}));
    // The cast to an integer keeps decimals out of the text: 1000 is written, not 1000.000000. A
    // missing price counts as 0.
    if (UI::Text* text = NormalPriceText.Get())
        text->SetText(std::to_string(static_cast<long long>(RoundingPrice(data.Price.value_or(0), data.DiscountRate))));
}

} // namespace Quendra
