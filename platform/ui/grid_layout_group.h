#pragma once
#include "platform/core/vector2.h"
#include "platform/ui/layout_group.h"

namespace Quendra::UI {

// Lays its children out in cells of one size, filling rows (or columns, by `StartAxis`) from the
// start corner; the constraint fixes the column or row count, or lets the width decide.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return mCellSize; }
    void SetCellSize(Vector2 s) { mCellSize = s; }
    Vector2 GetSpacing() const { return mSpacing; }
    void SetSpacing(Vector2 s) { mSpacing = s; }
    Corner StartCorner() const { return mStartCorner; }
    void SetStartCorner(Corner c) { mStartCorner = c; }
    Axis StartAxis() const { return mStartAxis; }
    void SetStartAxis(Axis a) { mStartAxis = a; }
    Constraint GetConstraint() const { return mConstraint; }
    void SetConstraint(Constraint c) { mConstraint = c; }
    int ConstraintCount() const { return mConstraintCount; }
    void SetConstraintCount(int n) { mConstraintCount = n < 1 ? 1 : n; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Vector2 mCellSize{100.0f, 100.0f};
    Vector2 mSpacing{};
    Corner mStartCorner = Corner::UpperLeft;
    Axis mStartAxis = Axis::Horizontal;
    Constraint mConstraint = Constraint::Flexible;
    int mConstraintCount = 2;
};

} // namespace Quendra::UI
