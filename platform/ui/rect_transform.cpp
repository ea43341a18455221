/*
 * Resolves anchors, pivot and size delta into rectangles by recursing up the parents, ending at a
 * root canvas or at an element with no RectTransform parent. GetRect gives the size; Compute joins
 * it to the parent's placement, and the canvas and screen queries build on that result. Placements
 * are not cached, so a changed anchor or size shows in the next query. Component lookups are
 * cached, in GetParts.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_mask_2d.h"

#include <algorithm>

namespace Quendra::UI {

// The pivot is left alone: with a zero anchored position and size delta the element fills its
// parent whatever its pivot is.
void RectTransform::Stretch() {
    mAnchorMin = {0, 0};
    mAnchorMax = {1, 1};
    mSizeDelta = {0, 0};
    mAnchoredPosition = {0, 0};
}

RectTransform* RectTransform::ParentRect() const { return Parent() ? dynamic_cast<RectTransform*>(Parent()) : nullptr; }

// Zero without a RectTransform parent, which makes the size delta the whole size.
Vector2 RectTransform::ParentSize() const {
    if (RectTransform* p = ParentRect()) {
        const Rect r = p->GetRect();
        return {r.width, r.height};
    }
    return {};
}

const RectTransform::Parts& RectTransform::GetParts() const {
    GameObject* go = GetGameObject();
    if (!go) return mParts.parts;
    // Swapping one component for another leaves the count unchanged, so the Refs are checked too:
    // a recorded component that is gone forces a new search before its raw pointer is used.
    bool stale = go->ComponentCount() != mParts.componentCount;
    for (size_t i = 0; !stale && i < mParts.seen.size(); ++i) stale = !mParts.seen[i];
    if (stale) {
        mParts = PartsCache{};
        mParts.componentCount = go->ComponentCount();
        Parts& p = mParts.parts;
        for (int i = 0; i < go->ComponentCount(); ++i) {
            Component* c = go->ComponentAt(i);
            bool keep = false;
            // With several candidates the last canvas wins, but the first graphic does.
            if (auto* canvas = dynamic_cast<Canvas*>(c)) p.canvas = canvas, keep = true;
            if (auto* g = dynamic_cast<Graphic*>(c); g && !p.graphic) p.graphic = g, keep = true;
            if (auto* cg = dynamic_cast<CanvasGroup*>(c)) p.groups.push_back(cg), keep = true;
            if (auto* m = dynamic_cast<Mask*>(c)) mParts.masks.push_back(m), keep = true;
            if (auto* m = dynamic_cast<RectMask2D*>(c)) mParts.rectMasks.push_back(m), keep = true;
            if (auto* le = dynamic_cast<LayoutElement*>(c)) mParts.elements.push_back(le), keep = true;
            if (auto* e = dynamic_cast<ILayoutElement*>(c)) p.layoutElements.push_back(e), keep = true;
            if (auto* lc = dynamic_cast<ILayoutController*>(c)) p.layoutControllers.push_back(lc), keep = true;
            if (keep) mParts.seen.push_back(c);
        }
        // Fitters move to the front, so walking the list sizes this rectangle before a group
        // arranges children in it. The partition is stable, keeping component order otherwise.
        std::stable_partition(p.layoutControllers.begin(), p.layoutControllers.end(),
                              [](ILayoutController* lc) { return dynamic_cast<ContentSizeFitter*>(lc) != nullptr; });
    }
    // Switches can change without the component list changing; they are cheap to read again.
    Parts& p = mParts.parts;
    // Reset on each call, because the loops below only ever turn these flags on.
    p.masking = false;
    p.hidesGraphic = false;
    p.ignoresLayout = false;
    for (const Mask* m : mParts.masks)
        if (m->IsActiveAndEnabled()) {
            p.masking = true;
            p.hidesGraphic = p.hidesGraphic || !m->ShowMaskGraphic();
        }
    for (const RectMask2D* m : mParts.rectMasks) p.masking = p.masking || m->IsActiveAndEnabled();
    for (const LayoutElement* e : mParts.elements)
        p.ignoresLayout = p.ignoresLayout || (e->IsActiveAndEnabled() && e->IgnoreLayout());
    return p;
}

Rect RectTransform::GetRect() const {
    const Canvas* canvas = GetParts().canvas;
    // A root canvas takes its size from CanvasSize, ignoring its own anchors and size delta.
    if (canvas && canvas->IsRootCanvas()) {
        const Vector2 size = canvas->CanvasSize();
        return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
    }
    const Vector2 parent = ParentSize();
    // A parent 400 wide, anchors 0 to 1 and a size delta of -100 give a width of 300. With both
    // anchors equal the span is zero and the size delta is the size.
    const Vector2 size{parent.x * (mAnchorMax.x - mAnchorMin.x) + mSizeDelta.x,
                       parent.y * (mAnchorMax.y - mAnchorMin.y) + mSizeDelta.y};
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

RectTransform::Placement RectTransform::Compute() const {
    const Vector3 s3 = LocalScale();
    const Vector2 ownScale{s3.x, s3.y};
    const Rect rect = GetRect();
    const Canvas* canvas = GetParts().canvas;
    RectTransform* parent = ParentRect();
    if ((canvas && canvas->IsRootCanvas()) || !parent) {
        // A root canvas covers the screen from the origin; a loose element sits at its anchored position.
        const Vector2 pivot = canvas && canvas->IsRootCanvas() ? Vector2{-rect.x, -rect.y} : mAnchoredPosition;
        // For a root canvas, negating the rectangle's corner puts its bottom-left at (0, 0). Its
        // own local scale is left out; ScaleFactor is applied later, on conversion to pixels.
        return {pivot, canvas && canvas->IsRootCanvas() ? Vector2::One() : ownScale, rect};
    }
    const Placement p = parent->Compute();
    // Works in the parent's local space, whose origin is the parent's pivot. For a centred parent
    // 400 wide, rect.x is -200; anchors 0 to 1 and a pivot of 0.5 give -200 + 400 * 0.5 = 0, the
    // parent's pivot, before the anchored position is added.
    const Vector2 anchorMinPoint{p.rect.x + p.rect.width * mAnchorMin.x, p.rect.y + p.rect.height * mAnchorMin.y};
    const Vector2 span{p.rect.width * (mAnchorMax.x - mAnchorMin.x), p.rect.height * (mAnchorMax.y - mAnchorMin.y)};
    const Vector2 local{anchorMinPoint.x + span.x * mPivot.x + mAnchoredPosition.x,
                        anchorMinPoint.y + span.y * mPivot.y + mAnchoredPosition.y};
    // The local offset is scaled by the parent's accumulated scale only; the element's own scale
    // affects its rectangle and its children, not its pivot.
    return {{p.pivot.x + p.scale.x * local.x, p.pivot.y + p.scale.y * local.y},
            {p.scale.x * ownScale.x, p.scale.y * ownScale.y},
            rect};
}

Rect RectTransform::CanvasRect() const {
    const Placement p = Compute();
    float x0 = p.pivot.x + p.scale.x * p.rect.x, x1 = p.pivot.x + p.scale.x * p.rect.XMax();
    float y0 = p.pivot.y + p.scale.y * p.rect.y, y1 = p.pivot.y + p.scale.y * p.rect.YMax();
    // A negative scale mirrors the rectangle, so the edges are swapped to keep width and height
    // from going negative.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

float RectTransform::ScaleFactor() const {
    const Canvas* root = nullptr;
    // Each canvas met on the way up replaces the one before, so the outermost decides. The walk
    // also passes through plain Transforms, where ParentRect would stop.
    for (const Transform* t = this; t; t = t->Parent())
        if (const auto* rt = dynamic_cast<const RectTransform*>(t); rt && rt->GetParts().canvas)
            root = rt->GetParts().canvas;
    return root ? root->ScaleFactor() : 1.0f;
}

Vector2 RectTransform::CanvasScale() const { return Compute().scale; }

Rect RectTransform::ScreenRect() const {
    const Rect r = CanvasRect();
    const float k = ScaleFactor();
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Vector2 RectTransform::ScreenPosition() const { return Compute().pivot * ScaleFactor(); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize();
    // The inverse of GetRect's formula: size 300 in a parent 400 wide with anchors 0 to 1 stores
    // -100. The result holds for the parent's present size; a stretched element still follows
    // later changes.
    if (axis == Axis::Horizontal) mSizeDelta.x = size - parent.x * (mAnchorMax.x - mAnchorMin.x);
    else mSizeDelta.y = size - parent.y * (mAnchorMax.y - mAnchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool farEdge = edge == Edge::Right || edge == Edge::Top;
    const float anchor = farEdge ? 1.0f : 0.0f;
    if (horizontal) {
        mAnchorMin.x = mAnchorMax.x = anchor;
        mSizeDelta.x = size;
        // The position is that of the pivot, so the part of the size between pivot and edge is
        // added to the inset. With inset 10, size 100 and pivot 0.5 it is 60 from the left edge,
        // or -60 from the right.
        mAnchoredPosition.x = farEdge ? -inset - size * (1.0f - mPivot.x) : inset + size * mPivot.x;
    } else {
        mAnchorMin.y = mAnchorMax.y = anchor;
        mSizeDelta.y = size;
        mAnchoredPosition.y = farEdge ? -inset - size * (1.0f - mPivot.y) : inset + size * mPivot.y;
    }
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    const Placement p = Compute();
    const float k = ScaleFactor();
    // Guards the divisions below; on failure `local` is left untouched.
    if (k <= 0.0f || p.scale.x == 0.0f || p.scale.y == 0.0f) return false;
    // Undoes the screen mapping in reverse order. With factor 2, pivot 100 and scale 0.5, screen x
    // 300 becomes (150 - 100) / 0.5 = 100.
    local = {(screen.x / k - p.pivot.x) / p.scale.x, (screen.y / k - p.pivot.y) / p.scale.y};
    return true;
}

} // namespace Quendra::UI
