/*
 * Turns an element index into a content offset and moves the scroll view's content there, at once
 * or over a few frames. Initialize must run after the elements have been laid out, because
 * ScrollTo works only from the offsets and heights stored then. A slow scroll is only prepared by
 * ScrollTo; Update carries it out. A horizontal list stores no offsets, so ScrollTo does nothing
 * for it.
 */
#include "frame/widgets/layout_group_scroller.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/horizontal_or_vertical_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Quendra {

using UI::RectTransform;

float LayoutGroupScroller::TargetOffset(float elementOffset, float elementSize, float contentHeight,
                                        float viewportHeight) {
    // With content 1000 and viewport 400 the end is 600: an element at 700 gives 600, one at 450
    // gives 450, and one at 250 of height 100 gives 0. Content shorter than the viewport makes the
    // end negative, which the clamp turns into 0.
    const float end = contentHeight - viewportHeight;
    if (elementOffset > end) return std::max(end, 0.0f);
    if (elementOffset + elementSize < viewportHeight) return 0;
    return elementOffset;
}

RectTransform* LayoutGroupScroller::Content() const {
    const UI::ScrollRect* scroll = ScrollRect.Get();
    return scroll ? scroll->Content() : nullptr;
}

void LayoutGroupScroller::Initialize(const std::vector<RectTransform*>& rectTransforms) {
    mRunning = false;
    mCurrentId = -1;
    mPoses.clear();
    mItemSizeArray.assign(rectTransforms.size(), 0.0f);
    if (LayoutGroupType != LayoutType::Vertical) return;
    RectTransform* content = Content();
    const auto* layout =
        content ? content->GetGameObject()->GetComponent<UI::HorizontalOrVerticalLayoutGroup>() : nullptr;
    float offset = layout ? static_cast<float>(layout->Padding().top) : 0.0f;
    const float spacing = layout ? layout->Spacing() : 0.0f;
    for (size_t i = 0; i < rectTransforms.size(); ++i) {
        mPoses.push_back(offset);
        mItemSizeArray[i] = rectTransforms[i] ? rectTransforms[i]->GetRect().height : 0.0f;
        offset += mItemSizeArray[i] + spacing;
    }
}

void LayoutGroupScroller::ScrollTo(int itemIndex, bool fast) {
    if (itemIndex == mCurrentId) return;
    RectTransform* content = Content();
    const UI::ScrollRect* scroll = ScrollRect.Get();
    if (!content || !scroll || itemIndex < 0 || itemIndex >= static_cast<int>(mPoses.size())) return;
    const RectTransform* viewport = scroll->Viewport();
    const float viewportHeight = viewport ? viewport->GetRect().height : 0.0f;
    mCurrentId = itemIndex;
    mTargetPos = TargetOffset(mPoses[itemIndex], mItemSizeArray[itemIndex], content->GetRect().height, viewportHeight);
    const Vector2 position = content->AnchoredPosition();
    if (position.y == mTargetPos) return;
    mTimer = 0;
    if (fast) {
        content->SetAnchoredPosition({position.x, mTargetPos});
        return;
    }
    // Ends the scroll view's own motion, which would otherwise compete with Update for the
    // content's position.
    ScrollRect.Get()->StopMovement();
    mRunning = true;
}

void LayoutGroupScroller::Update() {
    if (!mRunning) return;
    RectTransform* content = Content();
    if (!content) {
        mRunning = false;
        return;
    }
    // The timer reaches 1 after 0.1 s. Each frame covers the fraction t of the distance still
    // left, so with 0.02 s frames a distance of 100 shrinks to 80, 48, 19.2, 3.84 and then 0.
    mTimer += Time::DeltaTime() * 10;
    const Vector2 position = content->AnchoredPosition();
    const float t = std::min(mTimer, 1.0f);
    content->SetAnchoredPosition({position.x, position.y + (mTargetPos - position.y) * t});
    if (mTimer > 1) mRunning = false;
}

} // namespace Quendra
