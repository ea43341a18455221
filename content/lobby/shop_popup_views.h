#pragma once
#include "frame/panels/panel_type.h"

namespace Quendra {

class KorvelPanel;
namespace UI {
class RectTransform;
}

// The item economy's small popups: the reward line detail, the currency page, an expired item, the rookie
// pack and the ticket offer.
struct ShopPopupViews {
    // The panel of that type under `parent`, or nullptr when the type is not one of these.
    static KorvelPanel* Build(UI::RectTransform* parent, PanelType type);
};

} // namespace Quendra
