#pragma once
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class RectTransform;
class ScrollRect;
} // namespace UI

// Scrolls a vertical list laid out by a layout group so that a chosen element comes into view; pages
// navigated with a gamepad call it whenever another element is selected.
class LayoutGroupScroller : public KorvelBehaviour {
public:
    enum class LayoutType : int { Horizontal = 0, Vertical = 1 };

    LayoutGroupScroller() = default;
    LayoutGroupScroller(const LayoutGroupScroller& other)
        : KorvelBehaviour(other), ScrollRect(other.ScrollRect), LayoutGroupType(other.LayoutGroupType) {}

    Ref<UI::ScrollRect> ScrollRect;
    LayoutType LayoutGroupType = LayoutType::Vertical;

    // The content offset that shows an element: its own offset, but not past the list's end, and 0 when
    // it already shows from the top.
    static float TargetOffset(float elementOffset, float elementSize, float contentHeight, float viewportHeight);

    // Records each element's offset from the content's top and its height, in layout order.
    void Initialize(const std::vector<UI::RectTransform*>& rectTransforms);
    // Scrolls to the element (at once when fast, else over about 0.1 s); nothing for the element last
    // scrolled to.
    void ScrollTo(int itemIndex, bool fast);
    int CurrentId() const { return mCurrentId; }
    bool IsScrolling() const { return mRunning; }

protected:
    void Update() override;

private:
    UI::RectTransform* Content() const;
    std::vector<float> mPoses;
    std::vector<float> mItemSizeArray;
    int mCurrentId = -1;
    float mTargetPos = 0;
    float mTimer = 0;
    bool mRunning = false;
};

} // namespace Quendra
