/*
 * Holds the range, value, direction and two rectangles of a slider, and takes pointer, drag and
 * navigation events through the overridden handlers. SetValue and SetValueWithoutNotify share one
 * path, Set, and differ only in the notify flag. The direction and rectangle setters leave mValue
 * alone: they store their argument and refresh the visuals.
 */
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

// A value between a minimum and a maximum set by dragging a handle (or pressing on the track, or the
// navigation keys along its axis). The fill spans from the start to the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Declaring the copy constructor suppresses the implicit default one, so it has to be
    // requested here.
    Slider() = default;
    Slider(const Slider& other);

    Event<float> OnValueChanged;

    float Value() const { return mValue; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float MinValue() const { return mMinValue; }
    float MaxValue() const { return mMaxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return mWholeNumbers; }
    void SetWholeNumbers(bool v);
    float NormalizedValue() const;
    void SetNormalizedValue(float f);
    SliderDirection Direction() const { return mDirection; }
    void SetDirection(SliderDirection d) {
        // Stored before the refresh, because UpdateVisuals takes no arguments and can learn of the
        // new direction only from the member.
        mDirection = d;
        UpdateVisuals();
    }
    RectTransform* FillRect() const { return mFillRect.Get(); }
    void SetFillRect(RectTransform* r) {
        mFillRect = r;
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
    void UpdateDrag(Vector2 screenPoint);
    void UpdateVisuals();
    float StepSize() const;

    Ref<RectTransform> mFillRect;
    Ref<RectTransform> mHandleRect;
    SliderDirection mDirection = SliderDirection::LeftToRight;
    // Together with mValue at 0, these defaults start a new slider at the lower end of a 0 to 1
    // range.
    float mMinValue = 0.0f;
    float mMaxValue = 1.0f;
    bool mWholeNumbers = false;
    float mValue = 0.0f;
    float mGrabOffset = 0.0f;
};

} // namespace Quendra::UI
