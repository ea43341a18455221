#include "frame/input/korvel_slider.h"

namespace Quendra {

void KorvelSlider::OnPointerUp(UI::PointerEventData& eventData) {
    // The base only clears the pressed look; keeping it stops the handle staying drawn as pressed.
    UI::Slider::OnPointerUp(eventData);
    onPointerUp.Invoke();
}

void KorvelSlider::OnMove(UI::AxisEventData& eventData) {
    const float before = Value();
    UI::Slider::OnMove(eventData);
    if (Value() != before) onPointerUp.Invoke();
}

} // namespace Quendra
