#pragma once
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/engine/behaviour.h"
#include "platform/render/rect.h"

namespace Quendra {
class Draw2D;
}

namespace Quendra::UI {

class Graphic;

// A drop shadow: the graphic drawn once more behind itself, offset by `EffectDistance` canvas units
// in `EffectColor`. Switched with the component's enabled flag.
class Shadow : public Behaviour {
public:
    Color EffectColor() const { return mEffectColor; }
    void SetEffectColor(Color c) { mEffectColor = c; }
    Vector2 EffectDistance() const { return mEffectDistance; }
    void SetEffectDistance(Vector2 d) { mEffectDistance = d; }
    bool UseGraphicAlpha() const { return mUseGraphicAlpha; }
    void SetUseGraphicAlpha(bool v) { mUseGraphicAlpha = v; }

    // Draws the copies behind `graphic`; `alpha` is the graphic's own final alpha.
    virtual void DrawCopies(const Graphic& graphic, Draw2D& draw, const Rect& rect, float alpha, float scale) const;

protected:
    void DrawCopyAt(const Graphic& graphic, Draw2D& draw, const Rect& rect, float alpha, float scale,
                    Vector2 offset) const;

private:
    Color mEffectColor{0, 0, 0, 0.5f};
    Vector2 mEffectDistance{1.0f, -1.0f};
    bool mUseGraphicAlpha = true;
};

} // namespace Quendra::UI
