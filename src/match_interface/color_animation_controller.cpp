/*
 * Turns frame time into a colour pulse: Update maps elapsed time to a 0 to 1 share of the leg,
 * Paint writes the blend to the graphics, and a finished leg swaps direction.
 */
#include "match_interface/color_animation_controller.h"

#include <algorithm>
#include "platform/engine/time.h"
#include "platform/ui/graphic.h"

namespace Quendra {

void ColorAnimationController::Paint(Color colour) {
    for (const Ref<UI::Graphic>& graphic : ColorGraphics)
        if (UI::Graphic* g = graphic.Get()) g->SetColor(colour);
}

void ColorAnimationController::SetColorAnimation(bool enabled) {
    mAnimation = enabled;
    Paint(FromColor);
}

void ColorAnimationController::Update() {
    if (!mAnimation) return;
    mTimePassed += Time::DeltaTime();
    // With TotalTime 0.5 and 0.2 s passed, r is 0.4; a TotalTime of zero or less gives 1 without
    // dividing.
    const float r = TotalTime > 0.0f ? std::min(mTimePassed / TotalTime, 1.0f) : 1.0f;
    Paint(mToAnimationColor ? Color::Lerp(FromColor, ToColor, r) : Color::Lerp(ToColor, FromColor, r));
    if (r < 1.0f) return;
    mTimePassed = 0.0f;
    mToAnimationColor = !mToAnimationColor;
}

} // namespace Quendra
