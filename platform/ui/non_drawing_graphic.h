#pragma once
#include "platform/ui/graphic.h"

namespace Quendra::UI {

// Catches pointer input over its rectangle and draws nothing: input blockers and invisible hit areas.
class NonDrawingGraphic : public Graphic {
public:
    void Populate(Draw2D&, const Rect&, Color, float, bool) const override {}
};

} // namespace Quendra::UI
