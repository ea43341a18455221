#include "progression/korvel_pass_offer_item.h"

#include "frame/localization/localization.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"

namespace Quendra {

float KorvelPassOfferItem::RoundingPrice(int price, int discountRate) {
    // A rate of 100 or more would divide by zero or below; such an offer shows its own price.
    if (discountRate >= 100) return static_cast<float>(price);
    return static_cast<float>(price / (100 - discountRate) * 100);
}

void KorvelPassOfferItem::Init(const QuendraService::OfferData& data) {
    mOfferData = data;
    if (UI::Text* text = TitleText.Get()) text->SetText(ProgressionPopups::UpperKey(data.Description));
    if (UI::Text* text = DescriptionText.Get()) text->SetText(ProgressionPopups::UpperKey(data.SubDescription));
    if (UI::Text* text = PriceText.Get()) text->SetText(data.Price ? std::to_string(*data.Price) : "");
    const bool discounted = data.DiscountRate != 0;
    if (GameObject* go = NormalPriceObject.Get()) go->SetActive(discounted);
    if (GameObject* go = DiscountRateObject.Get()) go->SetActive(discounted);
    if (!discounted) return;
    if (UI::Text* text = DiscountRateText.Get())
        text->SetText(
            Localization::Format(ProgressionPopups::UpperKey("ID_DiscountRate"), {std::to_string(data.DiscountRate)}));
    if (UI::Text* text = NormalPriceText.Get())
        text->SetText(std::to_string(static_cast<long long>(RoundingPrice(data.Price.value_or(0), data.DiscountRate))));
}

} // namespace Quendra
