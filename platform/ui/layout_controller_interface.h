#pragma once

namespace Quendra::UI {

// Something that sets rectangles during the layout pass (layout groups set their children's,
// fitters their own). Horizontal first for the whole tree, then vertical, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

} // namespace Quendra::UI
