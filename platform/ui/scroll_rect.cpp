/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel, scrollbars and its
 * own momentum. Input handlers work out a wanted anchored position, CalculateOffset tells how far
 * that would leave the view uncovered, and the movement type decides whether the excess is
 * removed, softened or allowed. LateUpdate runs Advance, which coasts or springs back while no
 * drag is active and measures velocity while one is. Changes of position refresh the scrollbars
 * first and then raise OnValueChanged.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/engine/object_remap.h"
#include <cmath>

#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace Quendra::UI {

// Copies settings and references but not velocity or drag state, so a copy starts at rest. The
// references still name the source's objects until RemapReferences handles them; a new reference
// field belongs in both places.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Behaviour(o),
      mContent(o.mContent),
      mViewport(o.mViewport),
      mHorizontalScrollbar(o.mHorizontalScrollbar),
      mVerticalScrollbar(o.mVerticalScrollbar),
      mHorizontal(o.mHorizontal),
      mVertical(o.mVertical),
      mMovementType(o.mMovementType),
      mElasticity(o.mElasticity),
      mInertia(o.mInertia),
      mDecelerationRate(o.mDecelerationRate),
      mScrollSensitivity(o.mScrollSensitivity) {}

void ScrollRect::RemapReferences(const ObjectRemap& remap) {
    remap.Remap(mContent);
    remap.Remap(mViewport);
    remap.Remap(mHorizontalScrollbar);
    remap.Remap(mVerticalScrollbar);
}

// Without an assigned viewport the component's own transform serves as the view; the result is
// null if that is not a RectTransform.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = mViewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    mHorizontalScrollbar = s;
    if (s) s->OnValueChanged.Add(this, [this](float v) { SetNormalizedOnAxis(v, 0); });
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    mVerticalScrollbar = s;
    if (s) s->OnValueChanged.Add(this, [this](float v) { SetNormalizedOnAxis(v, 1); });
    UpdateScrollbars();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = Viewport() ? Viewport()->CanvasRect() : Rect{};
    return {{r.x, r.y}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = mContent.Get();
    if (!c) return {};
    const Rect r = c->CanvasRect();
    Bounds b{{r.x, r.y}, {r.XMax(), r.YMax()}};
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    const Bounds view = ViewBounds();
    const Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float viewSize = axis == 0 ? view.Size().x : view.Size().y;
        const float size = axis == 0 ? b.Size().x : b.Size().y;
        const float excess = viewSize - size;
        if (excess <= 0.0f) continue;
        const float p = axis == 0 ? pivot.x : pivot.y;
        float& mn = axis == 0 ? b.min.x : b.min.y;
        float& mx = axis == 0 ? b.max.x : b.max.y;
        // With a view of 100, content of 60 and pivot 1, the excess of 40 all goes below min, so
        // the content's max edge stays where it is. CalculateOffset can therefore assume content
        // at least as large as the view.
        mn -= excess * p;
        mx += excess * (1.0f - p);
    }
    return b;
}

// Returns the correction to add after moving by delta so that the content covers the view again; a
// zero delta measures the present overshoot. With a view of 0 to 100 and moved content of -200 to
// 90, the vertical offset is 10. The small tolerance keeps rounding from counting as overshoot.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (mMovementType == MovementType::Unrestricted || !mContent) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min += delta;
    content.max += delta;
    if (mHorizontal) {
        if (content.min.x > view.min.x + 0.001f) offset.x = view.min.x - content.min.x;
        else if (content.max.x < view.max.x - 0.001f) offset.x = view.max.x - content.max.x;
    }
    if (mVertical) {
        if (content.max.y < view.max.y - 0.001f) offset.y = view.max.y - content.max.y;
        else if (content.min.y > view.min.y + 0.001f) offset.y = view.min.y - content.min.y;
    }
    return offset;
}

// Resistance grows with the pull, and the result approaches viewSize without reaching it: an
// overshoot of 100 in a view of 100 gives about 35.5. The sign of the overshoot is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = mContent.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    // A locked axis keeps its current value, so callers can pass a full position without checking
    // the axis flags.
    if (!mHorizontal) position.x = current.x;
    if (!mVertical) position.y = current.y;
    if ((position - current).SqrMagnitude() > 0.0f) {
        c->SetAnchoredPosition(position);
        UpdateScrollbars();
        OnValueChanged.Invoke(NormalizedPosition());
    }
}

// 0 means the min edges of content and view meet, 1 that the max edges do. A view of 0 to 100 over
// content of -50 to 200 hides 150 and gives 50 / 150, about 0.33.
float ScrollRect::NormalizedOnAxis(int axis) const {
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float viewMin = axis == 0 ? view.min.x : view.min.y;
    const float contentMin = axis == 0 ? content.min.x : content.min.y;
    const float hidden = (axis == 0 ? content.Size().x - view.Size().x : content.Size().y - view.Size().y);
    // With next to nothing hidden the division would blow up, so the answer is one end or the
    // other.
    if (hidden <= 0.001f) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

// The inverse of NormalizedOnAxis. The value is not clamped, so one outside 0 to 1 moves content
// past its edge, and the axis flags are not consulted.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = mContent.Get();
    if (!c || !std::isfinite(value)) return;
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float hidden = axis == 0 ? content.Size().x - view.Size().x : content.Size().y - view.Size().y;
    const float viewMin = axis == 0 ? view.min.x : view.min.y;
    const float contentMin = axis == 0 ? content.min.x : content.min.y;
    const float wantedMin = viewMin - value * std::fmax(hidden, 0.0f);
    Vector2 p = c->AnchoredPosition();
    const float scale = axis == 0 ? c->CanvasScale().x : c->CanvasScale().y;
    // The bounds include the canvas scale while the anchored position does not, so a distance of
    // 30 at scale 2 becomes a move of 15. A zero scale is replaced by 1 to avoid dividing by it.
    const float move = (wantedMin - contentMin) / (scale != 0.0f ? scale : 1.0f);
    // Tiny moves are dropped without notifying anyone, so rounding between bar and content does
    // not cause further changes.
    if (std::fabs(move) <= 0.01f) return;
    if (axis == 0) p.x += move;
    else p.y += move;
    c->SetAnchoredPosition(p);
    UpdateScrollbars();
    OnValueChanged.Invoke(NormalizedPosition());
}

// Each axis applies its own move, so listeners may be called twice, the first time with only x
// updated.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}

void ScrollRect::UpdateScrollbars() {
    const Bounds view = ViewBounds(), content = ContentBounds();
    if (Scrollbar* h = mHorizontalScrollbar.Get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        // Missing content has size 0 and gets a full handle.
        h->SetSize(content.Size().x > 0 ? Mathf::Clamp01(view.Size().x / content.Size().x) : 1.0f);
        // Set without notifying, because the bar's OnValueChanged leads to SetNormalizedOnAxis,
        // which calls back here.
        h->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (Scrollbar* v = mVerticalScrollbar.Get()) {
        v->SetSize(content.Size().y > 0 ? Mathf::Clamp01(view.Size().y / content.Size().y) : 1.0f);
        v->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
}

// Clearing the velocity here stops coasting content even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { mVelocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !mContent) return;
    // From the press position, so the content stays under the finger through the drag threshold.
    Viewport()->ScreenPointToLocal(e.pressPosition, mPointerStartLocal);
    mContentStartPosition = mContent->AnchoredPosition();
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!mDragging || !IsActiveAndEnabled() || !mContent) return;
    Vector2 local;
    if (!Viewport()->ScreenPointToLocal(e.position, local)) return;
    // Measured from the start of the drag rather than the last position, so rubber resistance is
    // applied once to the full pull and does not build up from event to event.
    Vector2 position = mContentStartPosition + (local - mPointerStartLocal);
    const Vector2 offset = CalculateOffset(position - mContent->AnchoredPosition());
    position += offset;
    if (mMovementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        // The offset has already put the content at its edge; this lets part of the pull back in.
        // A vertical pull 100 too far in a view of 100 has offset -100 and ends about 35.5 past
        // the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is left as measured, so Advance can coast from it.
void ScrollRect::OnEndDrag(PointerEventData&) { mDragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !mContent) return;
    Vector2 delta = e.scrollDelta;
    // A list that scrolls on one axis also accepts the other wheel direction when that is
    // stronger: (3, 0) on a vertical list scrolls by 3.
    if (mVertical && !mHorizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (mHorizontal && !mVertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = mContent->AnchoredPosition();
    position.x -= delta.x * mScrollSensitivity;
    position.y -= delta.y * mScrollSensitivity;
    // Only Clamped is corrected at once; an Elastic overshoot is left for Advance to spring back.
    if (mMovementType == MovementType::Clamped) position += CalculateOffset(position - mContent->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    mDragging = false;
    mVelocity = {};
    // Forgetting the previous position keeps movement made while disabled from being measured as
    // drag velocity.
    mHasPrevPosition = false;
}

void ScrollRect::LateUpdate() { Advance(Time::UnscaledDeltaTime()); }

void ScrollRect::Advance(float dt) {
    RectTransform* c = mContent.Get();
    // A zero dt must stop here, since the velocity below is divided by it.
    if (!c || dt <= 0.0f) return;
    const Vector2 offset = CalculateOffset({});
    if (!mDragging && (offset.SqrMagnitude() > 0.0f || mVelocity.SqrMagnitude() > 0.0f)) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? mVelocity.x : mVelocity.y;
            float& p = axis == 0 ? position.x : position.y;
            const float o = axis == 0 ? offset.x : offset.y;
            if (mMovementType == MovementType::Elastic && o != 0.0f) {
                // Springs toward the edge at p + o. The velocity is passed in and updated, so
                // coasting speed carries over into the spring.
                p = Mathf::SmoothDamp(p, p + o, v, mElasticity, Mathf::Infinity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (mInertia) {
                // The rate is the share of speed left after one second, whatever the frame rate.
                // At rate 0.25 and dt 0.5 a speed of 200 falls to 100 and moves the content by 50.
                // Decay alone would never reach zero, hence the cutoff below 1.
                v *= std::pow(mDecelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (mMovementType == MovementType::Clamped) {
            const Vector2 clampOffset = CalculateOffset(position - c->AnchoredPosition());
            position += clampOffset;
            // Speed is dropped on the axis that hit its edge, while the other one keeps coasting.
            if (clampOffset.x != 0.0f) mVelocity.x = 0.0f;
            if (clampOffset.y != 0.0f) mVelocity.y = 0.0f;
        }
        SetContentAnchoredPosition(position);
    }
    if (mDragging && mInertia && mHasPrevPosition) {
        const Vector2 newVelocity = (c->AnchoredPosition() - mPrevPosition) / dt;
        // Blending evens out jerky pointer movement: at dt 0.02 the new speed counts for 20
        // percent.
        mVelocity = Vector2::Lerp(mVelocity, newVelocity, dt * 10.0f);
    }
    // Recorded outside drags too, so the first frame of a drag has a position to measure from.
    mPrevPosition = c->AnchoredPosition();
    mHasPrevPosition = true;
    // Content that grew or shrank without moving (rows added or removed) resizes the bars' handles too.
    UpdateScrollbars();
}

} // namespace Quendra::UI
