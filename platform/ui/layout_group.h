#pragma once
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/render/text_anchor.h"
#include "platform/ui/layout_controller_interface.h"
#include "platform/ui/layout_element_interface.h"
#include "platform/ui/rect_offset.h"

namespace Quendra::UI {

class RectTransform;

// Base of the layout groups: arranges the active children (those not ignoring layout) inside its
// rectangle minus the padding, and reports the size that needs as its own layout values.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding() const { return mPadding; }
    void SetPadding(RectOffset p) { mPadding = p; }
    TextAnchor ChildAlignment() const { return mChildAlignment; }
    void SetChildAlignment(TextAnchor a) { mChildAlignment = a; }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return mTotalMin[0]; }
    float PreferredWidth() const override { return mTotalPreferred[0]; }
    float FlexibleWidth() const override { return mTotalFlexible[0]; }
    float MinHeight() const override { return mTotalMin[1]; }
    float PreferredHeight() const override { return mTotalPreferred[1]; }
    float FlexibleHeight() const override { return mTotalFlexible[1]; }

protected:
    RectTransform* Rect() const;
    // Fraction of the free space placed before the content along an axis (0 start, 0.5 centre, 1 end).
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child from the top-left corner of this rectangle (pos grows right and down).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);

    std::vector<RectTransform*> mRectChildren;
    float mTotalMin[2] = {0, 0};
    float mTotalPreferred[2] = {0, 0};
    float mTotalFlexible[2] = {0, 0};

private:
    RectOffset mPadding;
    TextAnchor mChildAlignment = TextAnchor::UpperLeft;
};

} // namespace Quendra::UI
