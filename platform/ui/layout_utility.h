#pragma once

namespace Quendra::UI {

class RectTransform;

// Reads the combined layout values of an element from every ILayoutElement on its object: for each
// value the highest-priority source with an opinion (>= 0) wins. Axis 0 is horizontal, 1 vertical.
struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis); // at least the min size
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Whether a LayoutElement on the object asks layout groups to leave it alone.
    static bool IgnoresLayout(const RectTransform* rect);
};

} // namespace Quendra::UI
