#pragma once
#include "platform/ui/non_drawing_graphic.h"

namespace Quendra::UI {

// An invisible graphic over an area that must catch pointer input without drawing anything.
class GuiCollider : public NonDrawingGraphic {};

} // namespace Quendra::UI
