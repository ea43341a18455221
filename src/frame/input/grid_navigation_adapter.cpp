/*
 * Links the items of a grid for explicit navigation and eases the scroll view after the selection.
 * The first Update measures the view and calls Rebuild, which derives the grid size, the scroll
 * steps and the links, and gives each selectable item a relay that reports its index to
 * OnItemSelected. That method only sets targets and moves its own record of the visible part;
 * later Updates move the scroll view towards the targets.
 */
#include "frame/input/grid_navigation_adapter.h"

#include <algorithm>
#include <cmath>

#include "frame/input/korvel_event_handler.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"

namespace Quendra {

// The field GridLayoutGroup hides the type inside the members.
using Grid = UI::GridLayoutGroup;

// True when items fill a column before the next one starts. A fixed count decides this by itself;
// the start axis matters only without one.
bool GridNavigationAdapter::ByColumns() const {
    const Grid* grid = GridLayoutGroup.Get();
    if (!grid) return false;
    switch (grid->GetConstraint()) {
    case Grid::Constraint::FixedColumnCount: return false;
    case Grid::Constraint::FixedRowCount: return true;
    default: return grid->StartAxis() == Grid::Axis::Vertical;
    }
}

// Item 7 with 3 columns is row 2, column 1; filled by columns with 3 rows it is column 2, row 1.
// The lower bound of 1 prevents a division by zero while the counts are still 0.
void GridNavigationAdapter::Cell(int k, int& row, int& column) const {
    if (ByColumns()) {
        const int r = std::max(mRowCount, 1);
        column = k / r;
        row = k % r;
    } else {
        const int c = std::max(mColumnCount, 1);
        row = k / c;
        column = k % c;
    }
}

void GridNavigationAdapter::Rebuild() {
    const Grid* grid = GridLayoutGroup.Get();
    auto* rect = GetGameObject()->GetComponent<UI::RectTransform>();
    if (!grid || !rect) return;
    // Both lists run parallel to the children, and a child without a Selectable keeps an empty
    // entry, so index k means the same child, item and cell everywhere.
    Children.clear();
    Selectables.clear();
    const Transform* container = GetTransform();
    mChildCount = container->ChildCount();
    for (int i = 0; i < mChildCount; ++i) {
        GameObject* child = container->GetChild(i)->GetGameObject();
        Children.emplace_back(child->GetComponent<UI::RectTransform>());
        Selectables.emplace_back(child->GetComponent<UI::Selectable>());
    }
    const Vector2 cell = grid->CellSize(), spacing = grid->GetSpacing();
    const Rect area = rect->GetRect();
    // Rounds up so that a part-filled line counts: 7 items in 3 columns make 3 rows.
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
    switch (grid->GetConstraint()) {
    case Grid::Constraint::FixedColumnCount:
        mColumnCount = grid->ConstraintCount();
        mRowCount = ceilDiv(mChildCount, mColumnCount);
        break;
    case Grid::Constraint::FixedRowCount:
        mRowCount = grid->ConstraintCount();
        mColumnCount = ceilDiv(mChildCount, mRowCount);
        break;
    default:
        if (grid->StartAxis() == Grid::Axis::Horizontal) {
            // The first cell needs no gap before it: a width of 430 with cells of 100 and gaps of
            // 10 gives 330 / 110 + 1 = 4 columns. A container narrower than one cell still gets
            // one.
            mColumnCount = std::max(1, static_cast<int>((area.width - cell.x) / (cell.x + spacing.x) + 1));
            mRowCount = ceilDiv(mChildCount, mColumnCount);
        } else {
            mRowCount = std::max(1, static_cast<int>((area.height - cell.y) / (cell.y + spacing.y) + 1));
            mColumnCount = ceilDiv(mChildCount, mRowCount);
        }
    }
    // A content no larger than its view has no scroll step.
    const float w = mRectFrameBorders.width, h = mRectFrameBorders.height;
    // Half a view as a share of the scrollable range, with a minus sign: a view of 400 on a
    // content of 1200 gives -200 / 800 = -0.25. The visible frame moves by the matching half view,
    // so the two steps must change together.
    mScrollEffectX = area.width > w ? -0.5f * w / (area.width - w) : 0.0f;
    mScrollEffectY = area.height > h ? -0.5f * h / (area.height - h) : 0.0f;
    mContainerMoveSizeX = w / 2;
    mContainerMoveSizeY = h / 2;
    const int n = mChildCount;
    const bool byColumns = ByColumns();
    for (int k = 0; k < n; ++k) {
        UI::Selectable* item = Selectables[k].Get();
        if (!item) continue;
        UI::Navigation nav = item->GetNavigation();
        nav.mode = UI::Navigation::Mode::Explicit;
        // Writes a link only when the neighbour is selectable; otherwise the item keeps the link
        // it already had in that direction.
        auto link = [&](Ref<UI::Selectable>& target, int index) {
            if (UI::Selectable* s = Selectables[index].Get()) target = Ref<UI::Selectable>(s);
        };
        int row = 0, column = 0;
        Cell(k, row, column);
        if (byColumns) {
            const int r = mRowCount;
            if (column > 0) link(nav.selectOnLeft, k - r);
            if (column < mColumnCount - 1 && k + r < n) link(nav.selectOnRight, k + r);
            if (row > 0) link(nav.selectOnUp, k - 1);
            if (row < r - 1 && k + 1 < n) link(nav.selectOnDown, k + 1);
        } else {
            const int c = mColumnCount;
            if (column > 0) link(nav.selectOnLeft, k - 1);
            if (column < c - 1) link(nav.selectOnRight, std::min(k + 1, n - 1));
            if (row > 0) link(nav.selectOnUp, k - c);
            // A short last row is reached through its last item: with 7 items in 3 columns, down
            // from item 4 would be 7 and becomes 6.
            if (row < mRowCount - 1) link(nav.selectOnDown, std::min(k + c, n - 1));
        }
        item->SetNavigation(nav);
        auto* relay = item->GetGameObject()->GetComponent<KorvelEventHandler>();
        // Reuses a relay that is already there, so repeated rebuilds only give it the new index.
        if (!relay) relay = item->GetGameObject()->AddComponent<KorvelEventHandler>();
        relay->Initialize([this, k] { OnItemSelected(k); }, {});
    }
}

void GridNavigationAdapter::OnItemSelected(int k) {
    const Grid* grid = GridLayoutGroup.Get();
    const UI::ScrollRect* scroll = ScrollRect.Get();
    auto* rect = GetGameObject()->GetComponent<UI::RectTransform>();
    if (!grid || !scroll || !rect) return;
    int row = 0, column = 0;
    Cell(k, row, column);
    if (row >= mRowCount || column >= mColumnCount) return;
    const Vector2 cell = grid->CellSize(), spacing = grid->GetSpacing();
    // This is the far edge of the previous column, one gap before the item itself: with cells of
    // 100 and gaps of 10, column 2 starts at 220 and x is 210. The row's y is formed the same way.
    const float x = cell.x * column + spacing.x * (column - 1);
    const float y = cell.y * row + spacing.y * (row - 1);
    const Rect area = rect->GetRect();
    const UI::RectTransform* view = viewPort.Get();
    const Rect viewArea = view ? view->GetRect() : Rect{};
    Rect& b = mRectFrameBorders;
    if (column != mLastIndexColumn) {
        // During a move the next step starts from the pending target, so quick presses add up;
        // otherwise it starts from the current position with a fresh timer.
        auto base = [&] {
            if (mOnMoveHorizontal) return mTargetScrollHorizontal;
            mCurrentTimeHorizontal = 0;
            return scroll->HorizontalNormalizedPosition();
        };
        if (b.x > x - cell.x) {
            mTargetScrollHorizontal = base() + mScrollEffectX;
            // At the start of the content, target and frame are both set to the edge, so the
            // record does not drift from the real position.
            if (mTargetScrollHorizontal < 0) {
                mTargetScrollHorizontal = 0;
                b = {0, b.y, viewArea.width, b.height};
            } else {
                b.x -= mContainerMoveSizeX;
            }
            mOnMoveHorizontal = true;
        }
        // With the same sizes and a frame from 0 to 400, column 2 needs 210 + 200 = 410, so the
        // frame moves to 200 to 600 and the target rises by 0.25 on a content 1200 wide.
        if (b.XMax() < x + 2 * cell.x) {
            mCurrentTimeHorizontal = 0;
            mTargetScrollHorizontal = base() - mScrollEffectX;
            if (mTargetScrollHorizontal > 1) {
                mTargetScrollHorizontal = 1;
                b = {area.width - viewArea.width, b.y, viewArea.width, b.height};
            } else {
                b.x += mContainerMoveSizeX;
            }
            mOnMoveHorizontal = true;
        }
        mLastIndexColumn = column;
    }
    if (row != mLastIndexRow) {
        auto base = [&] { return mOnMoveVertical ? mTargetScrollVertical : scroll->VerticalNormalizedPosition(); };
        // With cells of 100, gaps of 10 and a view 600 high, the limit is 450: row 4 has y 430 and
        // stays, row 5 has y 540 and moves the frame down by 300. The normalised position falls as
        // the view goes down, hence the added negative step.
        if (y > b.YMax() - 1.5f * cell.y) {
            mTargetScrollVertical = base() + mScrollEffectY;
            mCurrentTimeVertical = 0;
            b.y += mContainerMoveSizeY;
            mOnMoveVertical = true;
        }
        if (b.y > y - 1.5f * cell.y) {
            mTargetScrollVertical = base() - mScrollEffectY;
            mCurrentTimeVertical = 0;
            b.y -= mContainerMoveSizeY;
            mOnMoveVertical = true;
        }
        mLastIndexRow = row;
    }
}

void GridNavigationAdapter::Update() {
    if (!mStarted) {
        // One frame after start, once the layout has placed the items.
        mStarted = true;
        const UI::RectTransform* view = viewPort.Get();
        const Rect viewArea = view ? view->GetRect() : Rect{};
        // Must be set before Rebuild, which takes the scroll steps from this width and height.
        mRectFrameBorders = {0, 0, viewArea.width, viewArea.height};
        Rebuild();
        return;
    }
    UI::ScrollRect* scroll = ScrollRect.Get();
    if (!scroll) return;
    const float dt = Time::DeltaTime();
    if (mOnMoveHorizontal && scroll->Horizontal()) {
        mCurrentTimeHorizontal += dt;
        const float from = scroll->HorizontalNormalizedPosition();
        // The start is read anew each frame while the share grows with time, so the move speeds up
        // and lands exactly on the target once the summed time reaches 1. From 0 to 0.25 with two
        // frames of 0.5 it passes 0.125.
        scroll->SetHorizontalNormalizedPosition(from + (mTargetScrollHorizontal - from) *
                                                           std::min(mCurrentTimeHorizontal, 1.0f));
        if (mCurrentTimeHorizontal >= 1) mOnMoveHorizontal = false;
    }
    if (mOnMoveVertical && scroll->Vertical()) {
        mCurrentTimeVertical += dt;
        const float from = scroll->VerticalNormalizedPosition();
        scroll->SetVerticalNormalizedPosition(from +
                                              (mTargetScrollVertical - from) * std::min(mCurrentTimeVertical, 1.0f));
        if (mCurrentTimeVertical >= 1) mOnMoveVertical = false;
    }
}

void GridNavigationAdapter::OnTransformChildrenChanged() {
    // Changes before the first Update need no rebuild of their own, as that Update counts the
    // children anyway.
    if (mStarted) Rebuild();
}

} // namespace Quendra
