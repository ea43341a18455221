#pragma once
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/rect.h"

namespace Quendra {

namespace UI {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Selectable;
} // namespace UI

// On the container of a grid of items inside a scroll view: links every item to its neighbours for the
// d-pad and scrolls the view so the item a pad selects stays in sight.
class GridNavigationAdapter : public KorvelBehaviour {
public:
    GridNavigationAdapter() = default;
    GridNavigationAdapter(const GridNavigationAdapter& other)
        : KorvelBehaviour(other),
          GridLayoutGroup(other.GridLayoutGroup),
          ScrollRect(other.ScrollRect),
          viewPort(other.viewPort) {}

    Ref<UI::GridLayoutGroup> GridLayoutGroup;
    Ref<UI::ScrollRect> ScrollRect;
    Ref<UI::RectTransform> viewPort;

    std::vector<Ref<UI::RectTransform>> Children;
    std::vector<Ref<UI::Selectable>> Selectables;

    // Counts the items, sizes the grid and links the items.
    void Rebuild();
    // Keeps item k in sight.
    void OnItemSelected(int k);
    int RowCount() const { return mRowCount; }
    int ColumnCount() const { return mColumnCount; }

protected:
    void Update() override;
    void OnTransformChildrenChanged() override;

private:
    // Row and column of item k.
    void Cell(int k, int& row, int& column) const;
    bool ByColumns() const;
    bool mStarted = false;
    int mChildCount = 0, mRowCount = 0, mColumnCount = 0;
    // The part of the content in view: x left, y top, width and height, y growing downward.
    Rect mRectFrameBorders;
    float mTargetScrollHorizontal = 0, mTargetScrollVertical = 0;
    float mCurrentTimeHorizontal = 0, mCurrentTimeVertical = 0;
    bool mOnMoveHorizontal = false, mOnMoveVertical = false;
    int mLastIndexColumn = 0, mLastIndexRow = 0;
    float mScrollEffectX = 0, mScrollEffectY = 0;
    float mContainerMoveSizeX = 0, mContainerMoveSizeY = 0;
};

} // namespace Quendra
