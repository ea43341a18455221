/*
 * Turns pointer positions and navigation moves into the values of sliders and scroll bars, and
 * places fill and handle to match. A press records where the handle was grabbed, and later drags
 * use that offset to turn the pointer into a fraction of the track. Each new value goes through
 * Set, which limits it, updates the visuals and then raises the event if the value changed.
 */
#include "platform/ui/slider.h"

#include "platform/engine/object_remap.h"
#include <cmath>

#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/ui/axis_event_data.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/track_math.h"

namespace Quendra::UI {
namespace {

// The track is the parent of the handle (or of the fill, or the control itself).
RectTransform* TrackOf(RectTransform* handle, const Component* self) {
    if (handle && handle->ParentRect()) return handle->ParentRect();
    return dynamic_cast<RectTransform*>(self->GetTransform());
}

float HandleLengthOn(RectTransform* handle, SliderDirection d) {
    if (!handle) return 0.0f;
    const Rect r = handle->ScreenRect();
    return TrackMath::IsHorizontal(d) ? r.width : r.height;
}

// Where inside the handle a press landed, so dragging keeps that point under the pointer.
float GrabOffset(RectTransform* handle, SliderDirection d, Vector2 p) {
    // A press at x 125 on a horizontal handle centred at 120 gives 5. A press outside the handle
    // gives 0, so a drag then brings the centre to the pointer.
    if (!handle || !handle->ScreenRect().Contains(p)) return 0.0f;
    const Vector2 c = handle->ScreenRect().Center();
    return TrackMath::IsHorizontal(d) ? p.x - c.x : p.y - c.y;
}

// Moves a 0..1 value one step along the control's axis for a navigation direction; false when the
// direction is across the axis (the selection moves on instead).
bool StepFor(MoveDirection dir, SliderDirection d, float step, float& delta) {
    const bool h = TrackMath::IsHorizontal(d);
    float sign = 0.0f;
    if (h && dir == MoveDirection::Right) sign = 1.0f;
    else if (h && dir == MoveDirection::Left) sign = -1.0f;
    else if (!h && dir == MoveDirection::Up) sign = 1.0f;
    else if (!h && dir == MoveDirection::Down) sign = -1.0f;
    if (sign == 0.0f) return false;
    // With a step of 10, Right gives +10, or -10 on a reversed direction, so the handle follows
    // the arrow on screen.
    delta = (TrackMath::IsReversed(d) ? -sign : sign) * step;
    return true;
}

} // namespace

Slider::Slider(const Slider& o)
    : Selectable(o),
      mFillRect(o.mFillRect),
      mHandleRect(o.mHandleRect),
      mDirection(o.mDirection),
      mMinValue(o.mMinValue),
      mMaxValue(o.mMaxValue),
      mWholeNumbers(o.mWholeNumbers),
      mValue(o.mValue) {}

void Slider::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(mFillRect);
    remap.Remap(mHandleRect);
}

// Setting the old value again fits it to the new range: 8 in a range cut to 0..5 becomes 5 and
// raises the event.
void Slider::SetRange(float min, float max) {
    mMinValue = min;
    mMaxValue = max;
    Set(mValue, true);
}

void Slider::SetWholeNumbers(bool v) {
    mWholeNumbers = v;
    Set(mValue, true);
}

float Slider::NormalizedValue() const {
    // An empty range has no fraction to compute, so it reads as the start of the track.
    if (mMaxValue == mMinValue) return 0.0f;
    return Mathf::InverseLerp(mMinValue, mMaxValue, mValue);
}

void Slider::SetNormalizedValue(float f) { SetValue(Mathf::Lerp(mMinValue, mMaxValue, f)); }

float Slider::StepSize() const { return mWholeNumbers ? 1.0f : (mMaxValue - mMinValue) * 0.1f; }

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    // Sorted first, so a range given with min above max still clamps properly.
    float lo = std::fmin(mMinValue, mMaxValue), hi = std::fmax(mMinValue, mMaxValue);
    float nv = Mathf::Clamp(v, lo, hi);
    if (mWholeNumbers) nv = std::round(nv);
    const bool changed = nv != mValue;
    mValue = nv;
    // Runs even when the value is unchanged, because the range may have moved: 5 goes from half of
    // 0..10 to a quarter of 0..20. It comes before the event, so listeners find the handle in
    // place.
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Invoke(mValue);
}

void Slider::UpdateVisuals() {
    const float f = NormalizedValue();
    if (RectTransform* fill = mFillRect.Get()) TrackMath::AnchorSpan(fill, mDirection, 0.0f, f);
    if (RectTransform* handle = mHandleRect.Get()) TrackMath::AnchorSpan(handle, mDirection, f, f);
}

void Slider::UpdateDrag(Vector2 p) {
    RectTransform* track = TrackOf(mHandleRect.Get() ? mHandleRect.Get() : mFillRect.Get(), this);
    if (!track) return;
    SetNormalizedValue(TrackMath::FractionAt(track->ScreenRect(), mDirection, p, mGrabOffset, 0.0f));
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    mGrabOffset = GrabOffset(mHandleRect.Get(), mDirection, e.pressPosition);
    // A press beside the handle jumps there at once, while one on the handle keeps the value until
    // the drag.
    if (mGrabOffset == 0.0f) UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& e) {
    float delta = 0.0f;
    // StepFor comes last and fills delta. A move across the axis, or on a switched-off control,
    // goes to normal navigation.
    if (!IsActiveAndEnabled() || !IsInteractable() || !StepFor(e.moveDir, mDirection, StepSize(), delta)) {
        Selectable::OnMove(e);
        return;
    }
    SetValue(mValue + delta);
    // Used even at the end of the range, so pushing further does not move the selection away.
    e.Use();
}

// ---- Scrollbar

Scrollbar::Scrollbar(const Scrollbar& o)
    : Selectable(o),
      mHandleRect(o.mHandleRect),
      mDirection(o.mDirection),
      mValue(o.mValue),
      mSize(o.mSize),
      mNumberOfSteps(o.mNumberOfSteps) {}

void Scrollbar::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(mHandleRect);
}

// The raw position is stored and snapped only on reading: with 5 steps, 0.6 gives round(2.4)/4 =
// 0.5.
float Scrollbar::Value() const {
    if (mNumberOfSteps > 1) return std::round(mValue * (mNumberOfSteps - 1)) / (mNumberOfSteps - 1);
    return mValue;
}

void Scrollbar::SetSize(float s) {
    mSize = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    const float old = Value();
    mValue = Mathf::Clamp01(v);
    UpdateVisuals();
    // Compares snapped values, so a drag from 0.6 to 0.55 with 5 steps raises nothing.
    if (notify && Value() != old) OnValueChanged.Invoke(Value());
}

void Scrollbar::UpdateVisuals() {
    // The handle travels only over the track it leaves free: at size 0.2 and value 1 it spans 0.8
    // to 1.
    const float start = Value() * (1.0f - mSize);
    TrackMath::AnchorSpan(mHandleRect.Get(), mDirection, start, start + mSize);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Unlike the slider, a press beside the handle does not move the value; only dragging does.
    mGrabOffset = GrabOffset(mHandleRect.Get(), mDirection, e.pressPosition);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* track = TrackOf(mHandleRect.Get(), this);
    if (!track) return;
    SetValue(TrackMath::FractionAt(track->ScreenRect(), mDirection, e.position, mGrabOffset,
                                   HandleLengthOn(mHandleRect.Get(), mDirection)));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnMove(AxisEventData& e) {
    float delta = 0.0f;
    // The gap between neighbouring steps: 5 steps lie 0.25 apart. Without snapping a move covers a
    // tenth of the track.
    const float step = mNumberOfSteps > 1 ? 1.0f / (mNumberOfSteps - 1) : 0.1f;
    if (!IsActiveAndEnabled() || !IsInteractable() || !StepFor(e.moveDir, mDirection, step, delta)) {
        Selectable::OnMove(e);
        return;
    }
    SetValue(Value() + delta);
    e.Use();
}

} // namespace Quendra::UI
