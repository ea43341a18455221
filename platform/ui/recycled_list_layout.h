#pragma once
#include <functional>
#include <vector>

namespace Quendra::UI {

// The arithmetic of a recycled list along its scrolling axis: where each item starts, how long the
// content is, which items a viewport shows and where to scroll to bring an item into view. Offsets
// grow from the content's start (top of a vertical list, left of a horizontal one).
class RecycledListLayout {
public:
    // Half-open range [first, last) of item indexes.
    struct Range {
        int first = 0;
        int last = 0;
        int Count() const { return last - first; }
    };

    // Rebuilds the offsets for `count` items; `sizeOf(i)` is item i's extent along the axis.
    // Negative or non-finite sizes count as 0.
    void Rebuild(int count, const std::function<float(int)>& sizeOf, float spacing, float paddingStart,
                 float paddingEnd);

    int Count() const { return static_cast<int>(mSizes.size()); }
    float ItemStart(int index) const; // offset of the item's leading edge
    float ItemSize(int index) const;
    float ContentSize() const;
    // The items that overlap [scrollOffset, scrollOffset + viewportSize).
    Range VisibleRange(float scrollOffset, float viewportSize) const;
    // The scroll offset that puts the item's point at `itemPivot` (0 start .. 1 end of the item) at
    // `viewportOffset` (0 start .. 1 end of the viewport), clamped to the scrollable span.
    float OffsetToShow(int index, float viewportSize, float viewportOffset, float itemPivot) const;
    // The largest valid scroll offset.
    float MaxOffset(float viewportSize) const;

private:
    std::vector<float> mSizes;
    std::vector<float> mStarts;
    float mSpacing = 0.0f;
    float mPaddingStart = 0.0f;
    float mPaddingEnd = 0.0f;
};

} // namespace Quendra::UI
