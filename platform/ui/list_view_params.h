#pragma once
#include "platform/engine/ref.h"
#include "platform/ui/rect_offset.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Quendra::UI {

// The settings of a recycled list: its scroll view, viewport and content, the gap between items,
// the padding inside the content, the scrolling axis and the size of an item that gives none.
// Derive to add settings of your own.
struct ListViewParams {
    enum class Orientation { Vertical, Horizontal };

    virtual ~ListViewParams() = default;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> viewport; // the scroll view's viewport when empty
    Ref<RectTransform> content;  // the scroll view's content when empty
    float contentSpacing = 0.0f;
    RectOffset contentPadding;
    Orientation orientation = Orientation::Vertical;
    float defaultItemSize = 100.0f;
};

} // namespace Quendra::UI
