#pragma once
#include <utility>
#include <vector>

#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/render/rect.h"

namespace Quendra::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;

// The placement of an interface element inside its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), the anchored position (pivot offset from the
// anchor reference point) and the size delta (size beyond the anchors' span). Replaces the object's
// Transform when added; the local scale and the rotation about z still come from the Transform.
// Canvas units are screen pixels divided by the canvas's scale factor.
class RectTransform : public Transform {
public:
    // An axis of the rectangle.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // An edge of the parent's rectangle, for SetInsetAndSizeFromParentEdge.
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    // A copy finds its own parts again.
    RectTransform(const RectTransform& o)
        : Transform(o),
          mAnchorMin(o.mAnchorMin),
          mAnchorMax(o.mAnchorMax),
          mPivot(o.mPivot),
          mAnchoredPosition(o.mAnchoredPosition),
          mSizeDelta(o.mSizeDelta) {}

    Vector2 AnchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vector2 v) { mAnchorMin = v; }
    Vector2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vector2 v) { mAnchorMax = v; }
    Vector2 Pivot() const { return mPivot; }
    void SetPivot(Vector2 v) { mPivot = v; }
    Vector2 AnchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { mAnchoredPosition = v; }
    Vector2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 v) { mSizeDelta = v; }
    // Sets both anchors to one point.
    void SetAnchors(Vector2 min, Vector2 max) {
        mAnchorMin = min;
        mAnchorMax = max;
    }
    // Anchors (0,0)-(1,1) with no size delta: the element fills its parent.
    void Stretch();

    // The rectangle in its own space (the pivot at the origin), canvas units.
    Rect GetRect() const;
    // The rectangle in the root canvas's unscaled space (origin bottom-left).
    Rect CanvasRect() const;
    // The rectangle on the screen in pixels (origin bottom-left); rotation is not applied.
    Rect ScreenRect() const;
    // The pivot's point on the screen in pixels.
    Vector2 ScreenPosition() const;
    // Screen pixels per canvas unit of this element's canvas (1 without a canvas).
    float ScaleFactor() const;
    // Accumulated local scale from the canvas down to this element.
    Vector2 CanvasScale() const;

    // Sets the size along one axis keeping the anchors (size delta = size - anchor span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge with an inset from it and a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Converts a screen point to this rectangle's local space (pivot origin); false without a canvas.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    // The RectTransform of the parent object, or nullptr.
    RectTransform* ParentRect() const;

    // The interface components on this object, found once and found again when the object's
    // components change, so the per-frame passes need no type searches.
    struct Parts {
        Canvas* canvas = nullptr;
        Graphic* graphic = nullptr;
        std::vector<CanvasGroup*> groups;
        bool masking = false;      // a Mask or RectMask2D, switched on
        bool hidesGraphic = false; // a Mask that does not show its graphic
        std::vector<ILayoutElement*> layoutElements;
        std::vector<ILayoutController*> layoutControllers; // fitters first
        bool ignoresLayout = false;
    };
    const Parts& GetParts() const;

private:
    struct Placement {
        Vector2 pivot; // canvas units
        Vector2 scale; // accumulated
        Rect rect;     // own local rect
    };
    Placement Compute() const;
    Vector2 ParentSize() const;

    struct PartsCache {
        int componentCount = -1;
        std::vector<Ref<Component>> seen; // all alive: the raw pointers here are valid
        std::vector<class Mask*> masks;
        std::vector<class RectMask2D*> rectMasks;
        std::vector<class LayoutElement*> elements;
        Parts parts;
    };
    mutable PartsCache mParts;

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mAnchoredPosition{};
    Vector2 mSizeDelta{100.0f, 100.0f};
};

} // namespace Quendra::UI
