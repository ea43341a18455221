#pragma once
#include "platform/engine/ref.h"

namespace Quendra::UI {

class Selectable;

// How a selectable hands the selection on when a direction is pressed. `Explicit` uses the four
// links (a missing link stops there); `Automatic` picks the nearest selectable in that direction.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

} // namespace Quendra::UI
