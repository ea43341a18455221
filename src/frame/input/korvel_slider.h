#pragma once
#include "platform/core/event.h"
#include "platform/ui/slider.h"

namespace Quendra {

// A slider that also reports when the pointer lets go of it, so a page can store the value once per
// drag. A step made with the d-pad or the arrow keys ends at once and reports the same way.
class KorvelSlider : public UI::Slider {
public:
    KorvelSlider() = default;
    KorvelSlider(const KorvelSlider& other) : UI::Slider(other) {}

    Event<> onPointerUp;

    void OnPointerUp(UI::PointerEventData& eventData) override;
    void OnMove(UI::AxisEventData& eventData) override;
};

} // namespace Quendra
