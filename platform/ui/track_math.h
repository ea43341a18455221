#pragma once
#include "platform/core/vector2.h"
#include "platform/render/rect.h"
#include "platform/ui/slider_direction.h"

namespace Quendra::UI {

class RectTransform;

// Shared arithmetic of sliders and scroll bars: where a pointer lies along a track and how a handle
// is anchored for a value.
struct TrackMath {
    static bool IsHorizontal(SliderDirection d) {
        return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
    }
    static bool IsReversed(SliderDirection d) {
        return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
    }
    // The pointer's fraction 0..1 along `track` (screen rectangle) in the direction, minus `grabOffset`
    // (screen pixels from the handle's centre where the press landed) and without `handleLength`.
    static float FractionAt(const Rect& track, SliderDirection d, Vector2 screenPoint, float grabOffset,
                            float handleLength);
    // Anchors `rect` to span [from, to] of its parent along the direction's axis (full on the other).
    static void AnchorSpan(RectTransform* rect, SliderDirection d, float from, float to);
};

} // namespace Quendra::UI
