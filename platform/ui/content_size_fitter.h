#pragma once
#include "platform/engine/behaviour.h"
#include "platform/ui/layout_controller_interface.h"

namespace Quendra::UI {

// Sizes its own rectangle to its layout size (min or preferred) along the axes asked for.
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return mHorizontalFit; }
    void SetHorizontalFit(FitMode m) { mHorizontalFit = m; }
    FitMode VerticalFit() const { return mVerticalFit; }
    void SetVerticalFit(FitMode m) { mVerticalFit = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode mHorizontalFit = FitMode::Unconstrained;
    FitMode mVerticalFit = FitMode::Unconstrained;
};

} // namespace Quendra::UI
