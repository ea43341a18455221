#pragma once
#include "platform/ui/layout_group.h"

namespace Quendra::UI {

// Shared logic of the row and column groups: children one after another with `Spacing` between,
// sized from their layout values when the group controls that axis, spread by their flexible sizes
// (forced to at least 1 with the force-expand switches).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return mSpacing; }
    void SetSpacing(float s) { mSpacing = s; }
    bool ChildForceExpandWidth() const { return mChildForceExpand[0]; }
    void SetChildForceExpandWidth(bool v) { mChildForceExpand[0] = v; }
    bool ChildForceExpandHeight() const { return mChildForceExpand[1]; }
    void SetChildForceExpandHeight(bool v) { mChildForceExpand[1] = v; }
    bool ChildControlWidth() const { return mChildControl[0]; }
    void SetChildControlWidth(bool v) { mChildControl[0] = v; }
    bool ChildControlHeight() const { return mChildControl[1]; }
    void SetChildControlHeight(bool v) { mChildControl[1] = v; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float mSpacing = 0.0f;
    bool mChildForceExpand[2] = {true, true};
    bool mChildControl[2] = {true, true};
};

} // namespace Quendra::UI
