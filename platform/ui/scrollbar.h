#pragma once
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/i_drag_handler.h"
#include "platform/ui/i_initialize_potential_drag_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider_direction.h"

namespace Quendra::UI {

class RectTransform;

// A scroll position 0..1 shown as a handle of length `Size` (a fraction of the track) that the player
// drags. A vertical scroll bar of a scroll view reads 1 at the top. `NumberOfSteps` above 1 snaps.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    Event<float> OnValueChanged;

    float Value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return mSize; }
    void SetSize(float s);
    int NumberOfSteps() const { return mNumberOfSteps; }
    void SetNumberOfSteps(int n) { mNumberOfSteps = n < 0 ? 0 : n; }
    SliderDirection Direction() const { return mDirection; }
    void SetDirection(SliderDirection d) {
        mDirection = d;
        UpdateVisuals();
    }
    RectTransform* HandleRect() const { return mHandleRect.Get(); }
    void SetHandleRect(RectTransform* r) {
        mHandleRect = r;
        UpdateVisuals();
    }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();

    Ref<RectTransform> mHandleRect;
    SliderDirection mDirection = SliderDirection::LeftToRight;
    float mValue = 0.0f;
    float mSize = 0.2f;
    int mNumberOfSteps = 0;
    float mGrabOffset = 0.0f;
};

} // namespace Quendra::UI
