// The layout pass: layout utility, rebuilder, groups and the content-size fitter.
#include <algorithm>
#include <cmath>

#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_or_vertical_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {
namespace {

// Whole cells (plus spacing) that fit in `length`, at least 1; "as many as there are" when a cell takes
// no room, kept far below the int range so counts built on it cannot overflow.
int CellsThatFit(float length, float cell, float spacing) {
    // Stands for "no limit"; callers clamp it down to the number of children or divide by it.
    constexpr int kUnbounded = 1 << 24;
    const float step = cell + spacing;
    // Written as a negated test so that NaN also ends up here.
    if (!(step > 0.0f)) return kUnbounded;
    // n cells need only n - 1 gaps, so one spacing is added to the length: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from being lost to
    // float rounding.
    const float fit = std::floor((length + spacing + 0.001f) / step);
    // Also catches negative lengths and NaN; the result is never 0, so callers can divide by it.
    if (!(fit >= 1.0f)) return 1;
    // The comparison is made in float because casting a value outside the int range is undefined.
    return fit >= static_cast<float>(kUnbounded) ? kUnbounded : static_cast<int>(fit);
}

// Rows (or columns) needed for n cells at `perLine` a line.
int RowsFor(int n, int perLine) {
    // Guards the division. Seven items at 3 a line give 2 full lines plus 1, so 3; zero items give
    // 0. Adding the remainder test avoids the overflow that n + perLine - 1 could hit with a very
    // large perLine.
    perLine = std::max(1, perLine);
    return n / perLine + (n % perLine != 0);
}

// True for components that are switched on (plain components always are).
bool IsOn(const Component* c) {
    // A part that is not a Component arrives here as null and counts as on too.
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->IsActiveAndEnabled();
}

// Picks one value from the layout elements on a rectangle. A negative value means "no opinion" and
// is skipped, the highest priority wins, and equal priorities take the larger value. With 50 at
// priority 1 and 80 at priority 0 the result is 50; if the first says -1 instead, it is 80. The
// default is returned when nobody has an opinion.
template <class Getter>
float LayoutProperty(const RectTransform* rect, Getter get, float defaultValue) {
    if (!rect) return defaultValue;
    float value = defaultValue;
    int bestPriority = -1000000;
    for (ILayoutElement* e : rect->GetParts().layoutElements) {
        if (!IsOn(dynamic_cast<Component*>(e))) continue;
        const float v = get(e);
        if (v < 0.0f) continue;
        const int p = e->LayoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            value = v;
        } else if (p == bestPriority && v > value) {
            value = v;
        }
    }
    return value;
}

// Visits children before their parent, so a parent can sum up values its children have just
// computed. An inactive object, or a child without a RectTransform, is skipped together with
// everything below it.
template <class Fn>
void PostOrder(RectTransform* rt, Fn&& fn) {
    if (!rt || !rt->GetGameObject()->ActiveInHierarchy()) return;
    for (Transform* child : rt->Children()) PostOrder(dynamic_cast<RectTransform*>(child), fn);
    fn(rt);
}

// Visits a parent before its children, so a child sees the size its parent has just given it. It
// skips the same subtrees as PostOrder, which keeps the collecting and applying passes on the same
// set of objects.
template <class Fn>
void PreOrder(RectTransform* rt, Fn&& fn) {
    if (!rt || !rt->GetGameObject()->ActiveInHierarchy()) return;
    fn(rt);
    for (Transform* child : rt->Children()) PreOrder(dynamic_cast<RectTransform*>(child), fn);
}

// The cast goes sideways from the interface to the component that implements it, to find out
// whether it is switched on.
template <class Fn>
void ForEachElement(RectTransform* rt, Fn&& fn) {
    for (ILayoutElement* e : rt->GetParts().layoutElements)
        if (IsOn(dynamic_cast<Component*>(e))) fn(e);
}

template <class Fn>
void ForEachController(RectTransform* rt, Fn&& fn) {
    // The parts list has the controllers of their own size (fitters) before those of their children.
    for (ILayoutController* c : rt->GetParts().layoutControllers)
        if (IsOn(dynamic_cast<Component*>(c))) fn(c);
}

// Axis 0 is horizontal and 1 is vertical throughout the layout code.
float SizeOnAxis(const RectTransform* rt, int axis) {
    const Rect r = rt->GetRect();
    return axis == 0 ? r.width : r.height;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](ILayoutElement* e) { return e->MinWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](ILayoutElement* e) { return e->MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = axis == 0 ? LayoutProperty(
                                       rect, [](ILayoutElement* e) { return e->PreferredWidth(); }, 0.0f)
                                 : LayoutProperty(
                                       rect, [](ILayoutElement* e) { return e->PreferredHeight(); }, 0.0f);
    // Keeps preferred from falling below minimum, which the groups rely on when they interpolate
    // between the two: preferred 40 with minimum 60 gives 60.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](ILayoutElement* e) { return e->FlexibleWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](ILayoutElement* e) { return e->FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) { return rect->GetParts().ignoresLayout; }

// Runs four passes whose order matters. On each axis the wishes are collected from the leaves up
// and the sizes applied from the root down. The horizontal axis is finished first because heights
// may depend on final widths, as in a grid that fits its columns to its width.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    // Groups also gather their child lists in this pass, and the three later passes work from
    // those lists.
    PostOrder(root, [](RectTransform* rt) {
        ForEachElement(rt, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    });
    PreOrder(root,
             [](RectTransform* rt) { ForEachController(rt, [](ILayoutController* c) { c->SetLayoutHorizontal(); }); });
    // Widths are final from here on, so vertical inputs may read them.
    PostOrder(root, [](RectTransform* rt) {
        ForEachElement(rt, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    });
    PreOrder(root,
             [](RectTransform* rt) { ForEachController(rt, [](ILayoutController* c) { c->SetLayoutVertical(); }); });
}

// ---- ContentSizeFitter

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    const FitMode mode = axis == 0 ? mHorizontalFit : mVerticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    // Reads the wishes of elements on this same object, such as a layout group beside the fitter,
    // so the collecting pass for this axis has to come first.
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// ---- LayoutGroup

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

// Rebuilds the list of children that take part: active RectTransforms that do not opt out of
// layout. The list holds plain pointers and stays as it is until the next horizontal collecting
// pass, so children added, removed or switched off show up only then.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    mRectChildren.clear();
    RectTransform* self = Rect();
    if (!self) return;
    for (Transform* t : self->Children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (child && child->GetGameObject()->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(child))
            mRectChildren.push_back(child);
    }
}

// Reads the alignment as a 3 by 3 grid stored row by row and returns 0, 0.5 or 1. Value 5 is
// column 2 and row 1, so 1 horizontally and 0.5 vertically. The row division must stay an integer
// one.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(mChildAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Where content begins, measured from the left or top edge. For size 300, padding 10 on both sides
// and content 200, the surplus is 80, and centring gives 10 + 40 = 50. Content that is too large
// makes the surplus negative, so centred content sticks out on both sides while near-edge
// alignment still starts at the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? mPadding.Horizontal() : mPadding.Vertical());
    const float surplus = SizeOnAxis(Rect(), axis) - required;
    return (axis == 0 ? mPadding.left : mPadding.top) + surplus * AlignmentOnAxis(axis);
}

// Places a child by its distance from the parent's left or top edge. The other axis keeps its
// anchors, size and position, so the two axes can be laid out in separate passes.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    Vector2 sd = child->SizeDelta();
    Vector2 ap = child->AnchoredPosition();
    const Vector2 pivot = child->Pivot();
    if (axis == 0) {
        // Both anchors on the left edge make the size delta equal to the width.
        child->SetAnchors({0.0f, child->AnchorMin().y}, {0.0f, child->AnchorMax().y});
        sd.x = size;
        // The anchored position refers to the pivot, not the edge: position 10, size 100 and pivot
        // 0.5 give 60.
        ap.x = pos + size * pivot.x;
    } else {
        child->SetAnchors({child->AnchorMin().x, 1.0f}, {child->AnchorMax().x, 1.0f});
        sd.y = size;
        // Positions count downwards here while y grows upwards, hence the minus signs: position
        // 10, size 100 and pivot 0.5 give -60.
        ap.y = -pos - size * (1.0f - pivot.y);
    }
    child->SetSizeDelta(sd);
    child->SetAnchoredPosition(ap);
}

// Moves a child without changing its size, for groups that do not control that axis.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, SizeOnAxis(child, axis));
}

// SetChildrenAlongAxis reads these totals back, so they must be up to date for an axis before its
// children are placed.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    mTotalMin[axis] = min;
    mTotalPreferred[axis] = preferred;
    mTotalFlexible[axis] = flexible;
}

// ---- HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so it cannot be shrunk or stretched.
    if (!mChildControl[axis]) {
        min = SizeOnAxis(child, axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1 even to uncontrolled children: their cell
    // grows and the child is aligned inside it.
    if (mChildForceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // False along the direction the children are stacked in, true across it. For a vertical group,
    // axis 1 gives false and axis 0 gives true.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : mRectChildren) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the stack the largest child decides, so the padding is added per child before
            // taking the maximum.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + mSpacing;
            totalPreferred += preferred + mSpacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, one more than there are gaps. Minimums 30 and 40 with
    // spacing 5 and total padding 20 make 100, then 95. An empty group has no spacing to take back
    // and keeps just its padding.
    if (!alongOtherAxis && !mRectChildren.empty()) {
        totalMin -= mSpacing;
        totalPreferred -= mSpacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = SizeOnAxis(Rect(), axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (RectTransform* child : mRectChildren) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            // A flexible child may fill the inner size, others stop at preferred: inner size 180,
            // minimum 50 and preferred 100 give 100, or 180 when flexible. The inner max keeps the
            // upper bound from dropping below the lower one, which std::clamp does not allow.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = StartOffset(axis, required);
            if (mChildControl[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned within the cell computed for
                // it.
                const float offsetInCell = (required - SizeOnAxis(child, axis)) * AlignmentOnAxis(axis);
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? Padding().left : Padding().top;
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - mTotalPreferred[axis];
    if (surplus > 0.0f) {
        // With no flexible child to take the surplus, the whole block is aligned instead. The
        // padding is subtracted because StartOffset adds it again. Otherwise the surplus is split
        // by weight: 100 spare over weights 1 and 3 is 25 per unit, so 25 and 75.
        if (mTotalFlexible[axis] == 0.0f)
            pos =
                StartOffset(axis, mTotalPreferred[axis] - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        else itemFlexibleMultiplier = surplus / mTotalFlexible[axis];
    }
    // How far children grow from minimum to preferred when space is short. Totals of 100 and 200
    // in a size of 150 give 0.5, so every child gets half of its own difference. The test avoids
    // dividing by zero; if the totals are equal, 0 is as good as 1.
    float minMaxLerp = 0.0f;
    if (mTotalMin[axis] != mTotalPreferred[axis])
        minMaxLerp = Mathf::Clamp01((size - mTotalMin[axis]) / (mTotalPreferred[axis] - mTotalMin[axis]));
    for (RectTransform* child : mRectChildren) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        // Below the total minimum the factor is 0 and children overflow at minimum size; above the
        // total preferred it is 1 and the flexible share comes on top.
        const float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (mChildControl[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - SizeOnAxis(child, axis)) * AlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children stay in
        // their slots.
        pos += childSize + mSpacing;
    }
}

// ---- GridLayoutGroup

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call fills the child list that is counted next.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(mRectChildren.size());
    int minColumns = 0, preferredColumns = 0;
    if (mConstraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = mConstraintCount;
    } else if (mConstraint == Constraint::FixedRowCount) {
        // Division rounded up: 7 children in 3 rows need 9 / 3 = 3 columns. The constraint count
        // must be at least 1.
        minColumns = preferredColumns = (n + mConstraintCount - 1) / mConstraintCount;
    } else {
        minColumns = 1;
        // Without a constraint the grid prefers a roughly square shape: 7 children give a root of
        // about 2.65, so 3 columns, while a single column is the minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = Padding().Horizontal();
    // One spacing is taken off because the last column has no gap after it: 3 cells of 100,
    // spacing 10 and padding 20 give 340. The -1 means no opinion on flexible size.
    SetLayoutInputForAxis(pad + (mCellSize.x + mSpacing.x) * minColumns - mSpacing.x,
                          pad + (mCellSize.x + mSpacing.x) * preferredColumns - mSpacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(mRectChildren.size());
    int minRows = 0;
    if (mConstraint == Constraint::FixedColumnCount) {
        minRows = (n + mConstraintCount - 1) / mConstraintCount;
    } else if (mConstraint == Constraint::FixedRowCount) {
        minRows = mConstraintCount;
    } else {
        // The width was settled in the horizontal pass, so the number of columns, and from it the
        // height, can be worked out here.
        const float width = SizeOnAxis(Rect(), 0);
        const int cellCountX = CellsThatFit(width - Padding().Horizontal(), mCellSize.x, mSpacing.x);
        minRows = n / cellCountX + (n % cellCountX != 0);
    }
    const float h = Padding().Vertical() + (mCellSize.y + mSpacing.y) * minRows - mSpacing.y;
    // Minimum and preferred are the same because the row count is already fixed at this point.
    SetLayoutInputForAxis(h, h, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(mRectChildren.size());
    if (axis == 0) {
        // Sizes only; positions are set in the vertical pass when both extents are known.
        for (RectTransform* child : mRectChildren) {
            SetChildAlongAxis(child, 0, 0.0f, mCellSize.x);
            SetChildAlongAxis(child, 1, 0.0f, mCellSize.y);
        }
        return;
    }
    const float width = SizeOnAxis(Rect(), 0), height = SizeOnAxis(Rect(), 1);
    int cellCountX = 1, cellCountY = 1;
    if (mConstraint == Constraint::FixedColumnCount) {
        cellCountX = mConstraintCount;
        // Children that fit in one row leave the row count at 1; 7 children in 3 columns give 2
        // full rows plus 1.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (mConstraint == Constraint::FixedRowCount) {
        cellCountY = mConstraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = CellsThatFit(width - Padding().Horizontal(), mCellSize.x, mSpacing.x);
        cellCountY = CellsThatFit(height - Padding().Vertical(), mCellSize.y, mSpacing.y);
    }
    // Splits the corner into a horizontal and a vertical flag: value 3 gives 1 and 1, so both
    // directions are mirrored.
    const int cornerX = static_cast<int>(mStartCorner) % 2;
    const int cornerY = static_cast<int>(mStartCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (mStartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the columns really used, so that alignment moves the visible block: 2 children
        // where 5 would fit use 2. This also brings the "no limit" cell count down to the number
        // of children.
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, n));
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, RowsFor(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, n));
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, RowsFor(n, cellsPerMainAxis)));
    }
    // Padding is left out because StartOffset adds it.
    const Vector2 required{actualCellCountX * mCellSize.x + (actualCellCountX - 1) * mSpacing.x,
                           actualCellCountY * mCellSize.y + (actualCellCountY - 1) * mSpacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (mStartAxis == Axis::Horizontal) {
            // With 3 cells a line, child 4 lands in column 1 of row 1; a vertical start axis swaps
            // the two results.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the used cells: in 3 columns, 0 becomes 2 and 1 stays.
        if (cornerX == 1) px = actualCellCountX - 1 - px;
        if (cornerY == 1) py = actualCellCountY - 1 - py;
        SetChildAlongAxis(mRectChildren[static_cast<size_t>(i)], 0, start.x + (mCellSize.x + mSpacing.x) * px,
                          mCellSize.x);
        // Row 0 is the top one, since positions on this axis are measured down from the top edge.
        SetChildAlongAxis(mRectChildren[static_cast<size_t>(i)], 1, start.y + (mCellSize.y + mSpacing.y) * py,
                          mCellSize.y);
    }
}

} // namespace Quendra::UI
