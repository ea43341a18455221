#pragma once
#include <string>

#include "frame/panels/panel_type.h"
#include "platform/core/vector2.h"

namespace Quendra {

class KorvelPanel;
class KorvelPassItemDetail;
class KorvelPassOfferItem;
namespace UI {
class RectTransform;
}

// The season pass's popups: the rank purchase and reward reveal, the pass offers, the about pages, the
// season start and promise, the celebration of a bought pass, and the division list.
struct SeasonPassViews {
    // The panel of that type under `parent`, or nullptr when the type is not one of these.
    static KorvelPanel* Build(UI::RectTransform* parent, PanelType type);
    // The detail pane of a reward beside the season's reward lists, hidden until a reward is tapped.
    // One offer card: title, text, picture, the struck price and the rate of a discount, and the buy button.
    static KorvelPassOfferItem* BuildOfferCard(UI::RectTransform* parent, const std::string& name, Vector2 position,
                                               Vector2 size);
    static KorvelPassItemDetail* BuildItemDetail(UI::RectTransform* parent, Vector2 position, float scale);
};

} // namespace Quendra
