#include <gtest/gtest.h>
#include "platform/ui/recycled_list_layout.h"

using namespace Quendra::UI;

TEST(RecycledListLayout, OffsetsVisibleRangeAndScrollTargets) {
    RecycledListLayout layout;
    // Items alternate 50 and 100 high, 10 apart, 5 padding at both ends.
    layout.Rebuild(
        1000, [](int i) { return i % 2 == 0 ? 50.0f : 100.0f; }, 10.0f, 5.0f, 5.0f);
    EXPECT_FLOAT_EQ(layout.ItemStart(0), 5.0f);
    EXPECT_FLOAT_EQ(layout.ItemStart(1), 65.0f);
    EXPECT_FLOAT_EQ(layout.ItemStart(2), 175.0f);
    EXPECT_FLOAT_EQ(layout.ContentSize(), 5.0f + 500 * 150.0f + 999 * 10.0f + 5.0f);

    auto r = layout.VisibleRange(0.0f, 200.0f);
    EXPECT_EQ(r.first, 0);
    EXPECT_EQ(r.last, 3);                   // item 2 starts at 175 < 200
    r = layout.VisibleRange(166.0f, 10.0f); // the gap after item 1 and the start of item 2
    EXPECT_EQ(r.first, 2);
    EXPECT_EQ(r.last, 3);
    r = layout.VisibleRange(layout.MaxOffset(300.0f), 300.0f);
    EXPECT_EQ(r.last, 1000);

    // Item 500 centred in a 300 viewport; the first and last clamp to the scrollable span.
    EXPECT_FLOAT_EQ(layout.OffsetToShow(500, 300.0f, 0.5f, 0.5f), layout.ItemStart(500) + 25.0f - 150.0f);
    EXPECT_FLOAT_EQ(layout.OffsetToShow(0, 300.0f, 0.5f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(layout.OffsetToShow(999, 300.0f, 0.0f, 0.0f), layout.MaxOffset(300.0f));
    EXPECT_FLOAT_EQ(layout.OffsetToShow(5000, 300.0f, 0.0f, 0.0f), layout.MaxOffset(300.0f));
}

TEST(RecycledListLayout, EmptyAndBadSizes) {
    RecycledListLayout layout;
    layout.Rebuild(0, nullptr, 10.0f, 0.0f, 0.0f);
    EXPECT_EQ(layout.VisibleRange(0.0f, 100.0f).Count(), 0);
    EXPECT_FLOAT_EQ(layout.OffsetToShow(3, 100.0f, 0.0f, 0.0f), 0.0f);
    layout.Rebuild(
        3, [](int i) { return i == 1 ? -5.0f : 10.0f; }, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(layout.ItemSize(1), 0.0f);
    EXPECT_FLOAT_EQ(layout.ContentSize(), 20.0f);
}
