#pragma once
#include "platform/core/event.h"
#include "platform/core/vector2.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/rect.h"
#include "platform/ui/i_begin_drag_handler.h"
#include "platform/ui/i_drag_handler.h"
#include "platform/ui/i_end_drag_handler.h"
#include "platform/ui/i_initialize_potential_drag_handler.h"
#include "platform/ui/i_scroll_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace Quendra::UI {

class RectTransform;
class Scrollbar;

// A scroll view: the content moves inside the viewport when dragged or scrolled. Elastic movement
// lets it pass the edges and springs back; clamped movement stops at the edges; with inertia it
// keeps moving after a drag and slows down. Normalized positions are 0 at the left/bottom and 1 at
// the right/top. Movement is advanced in late update on the unscaled clock.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    // Raised with the normalized position whenever the content moved.
    Event<Vector2> OnValueChanged;

    RectTransform* Content() const { return mContent.Get(); }
    void SetContent(RectTransform* r) { mContent = r; }
    // The viewport; the scroll rect's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* r) { mViewport = r; }
    bool Horizontal() const { return mHorizontal; }
    void SetHorizontal(bool v) { mHorizontal = v; }
    bool Vertical() const { return mVertical; }
    void SetVertical(bool v) { mVertical = v; }
    MovementType GetMovementType() const { return mMovementType; }
    void SetMovementType(MovementType t) { mMovementType = t; }
    float Elasticity() const { return mElasticity; }
    void SetElasticity(float e) { mElasticity = e; }
    bool Inertia() const { return mInertia; }
    void SetInertia(bool v) { mInertia = v; }
    float DecelerationRate() const { return mDecelerationRate; }
    void SetDecelerationRate(float r) { mDecelerationRate = r; }
    float ScrollSensitivity() const { return mScrollSensitivity; }
    void SetScrollSensitivity(float s) { mScrollSensitivity = s; }
    Vector2 Velocity() const { return mVelocity; }
    void SetVelocity(Vector2 v) { mVelocity = v; }
    Scrollbar* HorizontalScrollbar() const { return mHorizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* VerticalScrollbar() const { return mVerticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* s);
    bool IsDragging() const { return mDragging; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }
    // Stops inertia and elastic movement at the current position.
    void StopMovement() { mVelocity = {}; }
    // Advances movement by `dt` seconds (late update does this each frame).
    void Advance(float dt);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    void UpdateScrollbars();
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> mContent;
    Ref<RectTransform> mViewport;
    Ref<Scrollbar> mHorizontalScrollbar;
    Ref<Scrollbar> mVerticalScrollbar;
    bool mHorizontal = true;
    bool mVertical = true;
    MovementType mMovementType = MovementType::Elastic;
    float mElasticity = 0.1f;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;
    float mScrollSensitivity = 1.0f;
    Vector2 mVelocity{};
    bool mDragging = false;
    Vector2 mPointerStartLocal{};
    Vector2 mContentStartPosition{};
    Vector2 mPrevPosition{};
    bool mHasPrevPosition = false;
};

} // namespace Quendra::UI
