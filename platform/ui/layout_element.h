/*
 * Stores fixed layout numbers that other code reads through ILayoutElement. It computes nothing:
 * the Calculate calls keep their empty defaults, and a setter only stores its value, so a change
 * takes effect when the values are next read.
 */
#pragma once
#include "platform/engine/behaviour.h"
#include "platform/ui/layout_element_interface.h"

namespace Quendra::UI {

// Overrides an element's layout values (-1 leaves a value to the other sources), or takes the element
// out of its parent's layout group with `IgnoreLayout`.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    // RectTransform::GetParts counts this flag only while the element is active and enabled.
    bool IgnoreLayout() const { return mIgnoreLayout; }
    void SetIgnoreLayout(bool v) { mIgnoreLayout = v; }
    float MinWidth() const override { return mMinWidth; }
    void SetMinWidth(float v) { mMinWidth = v; }
    float PreferredWidth() const override { return mPreferredWidth; }
    void SetPreferredWidth(float v) { mPreferredWidth = v; }
    float FlexibleWidth() const override { return mFlexibleWidth; }
    void SetFlexibleWidth(float v) { mFlexibleWidth = v; }
    float MinHeight() const override { return mMinHeight; }
    void SetMinHeight(float v) { mMinHeight = v; }
    float PreferredHeight() const override { return mPreferredHeight; }
    void SetPreferredHeight(float v) { mPreferredHeight = v; }
    float FlexibleHeight() const override { return mFlexibleHeight; }
    void SetFlexibleHeight(float v) { mFlexibleHeight = v; }
    int LayoutPriority() const override { return mLayoutPriority; }
    void SetLayoutPriority(int p) { mLayoutPriority = p; }

private:
    bool mIgnoreLayout = false;
    // Starting at -1 keeps a newly added element neutral until a setter gives it an opinion.
    float mMinWidth = -1.0f, mPreferredWidth = -1.0f, mFlexibleWidth = -1.0f;
    float mMinHeight = -1.0f, mPreferredHeight = -1.0f, mFlexibleHeight = -1.0f;
    // One above the interface's default of 0, so a value set here beats a source that keeps that
    // default.
    int mLayoutPriority = 1;
};

} // namespace Quendra::UI
