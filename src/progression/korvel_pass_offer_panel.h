#pragma once
#include "frame/panels/korvel_panel.h"
#include "progression/korvel_pass_offer_purchase.h"
#include "records/web/price_type.h"

namespace Quendra {

class LobbyManager;

class KorvelPassOfferItem;
class PlayerData;
namespace UI {
class Text;
}

// The season pass offers side by side (the pass alone and the pass with 25 ranks) with the days left in the
// season: a purchase is confirmed against the balance, posted, and a bought pass opens the celebration.
class KorvelPassOfferPanel : public KorvelPanel, public IOfferBuyer {
public:
    KorvelPassOfferPanel() = default;
    KorvelPassOfferPanel(const KorvelPassOfferPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> DescriptionText;
    Ref<KorvelPassOfferItem> KorvelPassItem, KorvelBundleItem;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void OnShownForFirstTime() override;

    void BuyOffer(const QuendraService::OfferData& offerData,
                  QuendraService::TransactionOrigin transactionOrigin) override;
    void OnNotEnoughCurrencyForBuyOffer(QuendraService::PriceType priceType, const QuendraService::OfferData& offerData,
                                        const PlayerData& playerData, bool isOwned, const std::string& itemName);
    void OnOfferItemConfirmed(const QuendraService::OfferData& offerData,
                              QuendraService::TransactionOrigin transactionOrigin);
    void BuyOfferResponse(const ResponseResult& response, const QuendraService::OfferData& offerData);
    void SendEvents(QuendraService::ItemOfferType offerType);

private:
    LobbyManager* Lobby() const;
};

} // namespace Quendra
