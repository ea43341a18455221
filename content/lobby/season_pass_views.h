#pragma once
#include "frame/panels/panel_type.h"

namespace Quendra {

class KorvelPanel;
namespace UI {
class RectTransform;
}

// The season pass's popups: the rank purchase and reward reveal, the pass offers, the about pages, the
// season start and promise, the celebration of a bought pass, and the division list.
struct SeasonPassViews {
    // The panel of that type under `parent`, or nullptr when the type is not one of these.
    static KorvelPanel* Build(UI::RectTransform* parent, PanelType type);
};

} // namespace Quendra
