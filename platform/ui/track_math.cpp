/*
 * Converts between positions along a track and fractions from 0 to 1, mirroring them for reversed
 * directions.
 */
#include "platform/ui/track_math.h"

#include "platform/core/mathf.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {

float TrackMath::FractionAt(const Rect& track, SliderDirection d, Vector2 p, float grabOffset, float handleLength) {
    const bool h = IsHorizontal(d);
    const float start = h ? track.x : track.y;
    const float length = (h ? track.width : track.height) - handleLength;
    if (length <= 0.0f) return 0.0f;
    // Measures the handle's centre, which can travel only the track minus one handle length: on a
    // track of 100 with a handle of 20, a pointer at 50 gives 40 / 80 = 0.5.
    const float at = (h ? p.x : p.y) - grabOffset - start - handleLength * 0.5f;
    const float f = Mathf::Clamp01(at / length);
    return IsReversed(d) ? 1.0f - f : f;
}

void TrackMath::AnchorSpan(RectTransform* rect, SliderDirection d, float from, float to) {
    if (!rect) return;
    Vector2 min{0, 0}, max{1, 1};
    if (IsReversed(d)) {
        // Mirrors the span and swaps its ends to keep from <= to: 0 to 0.25 becomes 0.75 to 1.
        const float a = 1.0f - to, b = 1.0f - from;
        from = a;
        to = b;
    }
    if (IsHorizontal(d)) {
        min.x = from;
        max.x = to;
    } else {
        min.y = from;
        max.y = to;
    }
    rect->SetAnchors(min, max);
}

} // namespace Quendra::UI
