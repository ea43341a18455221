#pragma once
#include "platform/core/color.h"
#include "platform/engine/behaviour.h"
#include "platform/render/rect.h"

namespace Quendra {
class Draw2D;
}

namespace Quendra::UI {

class RectTransform;

// Base of everything an interface draws. Its colour is multiplied by a state tint (set by selectable
// transitions) and by the canvas groups' alpha. With `RaycastTarget` on it catches pointer input
// inside its rectangle and stops it reaching what lies behind.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color c) { mColor = c; }
    bool RaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool v) { mRaycastTarget = v; }
    // The tint a selectable's colour transition sets; multiplies the colour.
    Color Tint() const { return mTint; }
    void SetTint(Color c) { mTint = c; }
    RectTransform* GetRectTransform() const;

    // Draws this graphic (with its shadow and outline effects) into `screenRect`.
    void Draw(Draw2D& draw, const Rect& screenRect, float groupAlpha, float scale) const;
    // Whether a point inside the rectangle counts as a hit (filled or shaped graphics may refine it).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Rect& screenRect) const { return true; }

    // Emits the graphic's own commands. `color` already includes tint and alpha; `overrideColor` set
    // means every part is drawn in that colour (shadows and outlines). `scale` is screen pixels per unit.
    virtual void Populate(Draw2D& draw, const Rect& screenRect, Color color, float scale, bool overrideColor) const = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color mColor = Color::White();
    Color mTint = Color::White();
    bool mRaycastTarget = true;
};

} // namespace Quendra::UI
