#pragma once
#include <optional>
#include <vector>

#include "platform/core/vector2.h"
#include "platform/engine/behaviour.h"
#include "platform/render/rect.h"

namespace Quendra {
class Draw2D;
}

namespace Quendra::UI {

class Graphic;

// A screen-space surface of interface elements. A root canvas (no canvas above it) covers the screen;
// its size in canvas units is the screen size divided by the scale factor, which a CanvasScaler on the
// same object sets from a 1920-wide reference. Root canvases lay out once per frame (late update) and
// draw in sort order, their children in hierarchy order. Main thread only.
class Canvas : public Behaviour {
public:
    // One drawable element in draw order, with what its ancestors impose on it.
    struct DrawEntry {
        Graphic* graphic = nullptr;
        Rect screenRect;
        std::optional<Rect> clip; // screen pixels; elements outside it neither draw nor catch pointers
        float alpha = 1.0f;       // product of the canvas groups above
        bool blocksRaycasts = true;
    };

    Canvas() = default;
    Canvas(const Canvas& other)
        : Behaviour(other), mSortingOrder(other.mSortingOrder), mScaleFactor(other.mScaleFactor) {}

    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    float ScaleFactor() const { return mScaleFactor; }
    void SetScaleFactor(float factor) { mScaleFactor = factor > 0.0f ? factor : 1.0f; }
    bool IsRootCanvas() const;
    // The top-most canvas this one belongs to (itself when it is a root).
    const Canvas* RootCanvas() const;
    // Screen size divided by the scale factor.
    Vector2 CanvasSize() const;

    // Elements of this canvas in draw order (inactive objects and disabled graphics left out).
    void CollectDrawEntries(std::vector<DrawEntry>& out) const;

    // The screen size in pixels that canvases cover (the window, or 1920x1080 headless).
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 size);
    // Active root canvases, lowest sort order first (ties in enabling order).
    static std::vector<Canvas*> RootCanvases();
    // Lays out every root canvas now (what late update does each frame).
    static void UpdateAllLayouts();
    // Appends every root canvas's elements to the 2D draw list.
    static void DrawAll(Draw2D& draw);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int mSortingOrder = 0;
    float mScaleFactor = 1.0f;
};

} // namespace Quendra::UI
