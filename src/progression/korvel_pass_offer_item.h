#pragma once
#include <optional>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "web/records/offer_data.h"

namespace Quendra {

namespace UI {
class Text;
}

// One season-pass offer as the offer popups show it: its title, price and, when discounted, the struck
// price and the rate.
class KorvelPassOfferItem : public KorvelBehaviour {
public:
    KorvelPassOfferItem() = default;
    KorvelPassOfferItem(const KorvelPassOfferItem& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> TitleText, DescriptionText, PriceText, NormalPriceText, DiscountRateText;
    Ref<GameObject> NormalPriceObject, DiscountRateObject;

    // The price before the discount, in whole hundreds: price / (100 - rate), integer division, times 100.
    static float RoundingPrice(int price, int discountRate);
    void Init(const QuendraService::OfferData& data);
    const std::optional<QuendraService::OfferData>& Offer() const { return mOfferData; }

private:
    std::optional<QuendraService::OfferData> mOfferData;
};

} // namespace Quendra
