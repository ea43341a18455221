#pragma once
#include <functional>

#include "frame/panels/korvel_panel.h"
#include "progression/korvel_pass_offer_purchase.h"

namespace Quendra {

class KorvelPassOfferItem;
class LobbyManager;
namespace UI {
class Text;
}

// The popup for a player out of challenge tickets: the ticket offer and, for a player without the pass,
// the season pass (which includes many tickets) or the pass with 25 ranks. A bought ticket offer adds 15
// tickets and re-enters the challenge step the player was trying to play.
class TicketOfferPanel : public KorvelPanel, public IOfferBuyer {
public:
    static constexpr int TICKET_OFFER_TICKET_AMOUNT = 15;

    TicketOfferPanel() = default;
    TicketOfferPanel(const TicketOfferPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TitleText, DescriptionText, InfoText;
    Ref<KorvelPassOfferItem> OfferItemLeft, OfferItemRight;
    Ref<GameObject> Separator;
    // Enters the challenge step stored under "ChallengeIdentifier" (set by the challenge screens).
    std::function<void()> EnterStoredChallenge;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;

    void BuyOffer(const QuendraService::OfferData& offerData,
                  QuendraService::TransactionOrigin transactionOrigin) override;
    void OnOfferItemConfirmed(const QuendraService::OfferData& offerData,
                              QuendraService::TransactionOrigin transactionOrigin);
    void OnOfferItemCancelled(const QuendraService::OfferData& offerData);
    void OnNotEnoughCurrencyForBuyOffer(const QuendraService::OfferData& offerData);
    void BuyOfferResponse(const ResponseResult& reply, const QuendraService::OfferData& offerData);

private:
    LobbyManager* Lobby() const;
};

} // namespace Quendra
