#pragma once
#include "platform/engine/behaviour.h"

namespace Quendra::UI {

// Clips its children to its rectangle (drawing and pointer hits). The graphic on the same object is
// drawn only when `ShowMaskGraphic` is on. Clipping is rectangular.
class Mask : public Behaviour {
public:
    bool ShowMaskGraphic() const { return mShowMaskGraphic; }
    void SetShowMaskGraphic(bool v) { mShowMaskGraphic = v; }

private:
    bool mShowMaskGraphic = true;
};

} // namespace Quendra::UI
