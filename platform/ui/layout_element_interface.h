#pragma once

namespace Quendra::UI {

// What an element tells layout groups and fitters about its size. -1 means "no opinion" for the
// min/preferred/flexible values, as in LayoutElement. The Calculate calls come first, children first.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // The source with the highest priority wins for each value it has an opinion on.
    virtual int LayoutPriority() const { return 0; }
};

} // namespace Quendra::UI
