/*
 * Turns item sizes into running start offsets once, then answers every position question from
 * those two arrays. Rebuild must run again whenever a size, the spacing or a padding changes,
 * since the queries read only what it stored. VisibleRange searches the arrays, and OffsetToShow
 * builds on ItemStart, ItemSize and MaxOffset.
 */
#include "platform/ui/recycled_list_layout.h"
#include <algorithm>
#include <cmath>

namespace Quendra::UI {

void RecycledListLayout::Rebuild(int count, const std::function<float(int)>& sizeOf, float spacing, float paddingStart,
                                 float paddingEnd) {
    count = std::max(count, 0);
    mSpacing = spacing;
    mPaddingStart = paddingStart;
    mPaddingEnd = paddingEnd;
    mSizes.resize(static_cast<size_t>(count));
    mStarts.resize(static_cast<size_t>(count));
    float at = paddingStart;
    for (int i = 0; i < count; ++i) {
        float s = sizeOf ? sizeOf(i) : 0.0f;
        if (!std::isfinite(s) || s < 0.0f) s = 0.0f;
        mSizes[static_cast<size_t>(i)] = s;
        mStarts[static_cast<size_t>(i)] = at;
        // Sizes 10 and 20 with spacing 5 and start padding 3 give starts 3 and 18; ContentSize
        // then ends at 38 plus the end padding, with no spacing after the last item.
        at += s + spacing;
    }
}

float RecycledListLayout::ItemStart(int index) const {
    if (index < 0 || index >= Count()) return 0.0f;
    return mStarts[static_cast<size_t>(index)];
}

float RecycledListLayout::ItemSize(int index) const {
    if (index < 0 || index >= Count()) return 0.0f;
    return mSizes[static_cast<size_t>(index)];
}

float RecycledListLayout::ContentSize() const {
    if (mSizes.empty()) return mPaddingStart + mPaddingEnd;
    return mStarts.back() + mSizes.back() + mPaddingEnd;
}

float RecycledListLayout::MaxOffset(float viewportSize) const { return std::max(0.0f, ContentSize() - viewportSize); }

RecycledListLayout::Range RecycledListLayout::VisibleRange(float scrollOffset, float viewportSize) const {
    if (mSizes.empty() || viewportSize <= 0.0f) return {};
    const float end = scrollOffset + viewportSize;
    // First item whose trailing edge lies past the viewport's start.
    int lo = 0, hi = Count();
    // Halving needs trailing edges that never decrease with the index, which holds while spacing
    // is not negative. An item ending exactly at scrollOffset counts as out of view.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (mStarts[static_cast<size_t>(mid)] + mSizes[static_cast<size_t>(mid)] <= scrollOffset) lo = mid + 1;
        else hi = mid;
    }
    int last = lo;
    while (last < Count() && mStarts[static_cast<size_t>(last)] < end) ++last;
    return {lo, std::max(lo, last)};
}

float RecycledListLayout::OffsetToShow(int index, float viewportSize, float viewportOffset, float itemPivot) const {
    if (Count() == 0) return 0.0f;
    index = std::clamp(index, 0, Count() - 1);
    // Start 200, size 40 and pivot 0.5, centred in a viewport of 100, give 200 + 20 - 50 = 170.
    const float target = ItemStart(index) + ItemSize(index) * itemPivot - viewportSize * viewportOffset;
    return std::clamp(target, 0.0f, MaxOffset(viewportSize));
}

} // namespace Quendra::UI
