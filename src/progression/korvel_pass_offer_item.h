#pragma once
#include <functional>
#include <optional>
#include <string>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "records/web/last_offer_state.h"
#include "records/web/offer_data.h"

namespace Quendra {

class LobbyManager;
namespace UI {
class Image;
class Text;
} // namespace UI

// One season-pass offer as the offer popups show it: its title, price and, when discounted, the struck
// price and the rate.
class KorvelPassOfferItem : public KorvelBehaviour {
public:
    KorvelPassOfferItem() = default;
    KorvelPassOfferItem(const KorvelPassOfferItem& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> TitleText, DescriptionText, PriceText, NormalPriceText, DiscountRateText;
    Ref<GameObject> NormalPriceObject, DiscountRateObject;
    Ref<UI::Image> ItemImage;
    // The offer's picture by its picture name.
    std::function<SpritePtr(const std::string&)> OfferSprite;

    // The lobby and the popup the card belongs to ("KorvelPassOfferPanel" or "TicketOfferPanel").
    void Initialize(LobbyManager* lobbyManager, std::string offerOrigin);

    // The price before the discount, in whole hundreds: price / (100 - rate), integer division, times 100.
    static float RoundingPrice(int price, int discountRate);
    void Init(const QuendraService::OfferData& data);
    const std::optional<QuendraService::OfferData>& Offer() const { return mOfferData; }
    // Reports the press and hands the offer to the popup the card belongs to.
    void OnBuyButtonClicked();

private:
    void SendOfferState(QuendraService::LastOfferState state);

    std::optional<QuendraService::OfferData> mOfferData;
    LobbyManager* mLobbyManager = nullptr;
    std::string mOfferOrigin;
};

} // namespace Quendra
