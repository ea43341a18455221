#pragma once

namespace Quendra {

class AppPromotionPopupPanel;
class RateUsPanel;
namespace UI {
class RectTransform;
}

// The rate-us popup: a title, a rate button and a back button.
RateUsPanel* BuildRateUsView(UI::RectTransform* parent);
// The popup promoting the carom and snooker games.
AppPromotionPopupPanel* BuildAppPromotionView(UI::RectTransform* parent);

} // namespace Quendra
