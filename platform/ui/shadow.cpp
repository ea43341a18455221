/*
 * Draws a graphic again in an effect colour, once for a shadow and four times, at the diagonal
 * offsets, for an outline.
 */
#include "platform/ui/shadow.h"

#include "platform/ui/graphic.h"
#include "platform/ui/outline.h"

namespace Quendra::UI {

void Shadow::DrawCopyAt(const Graphic& graphic, Draw2D& draw, const Rect& rect, float alpha, float scale,
                        Vector2 offset) const {
    // An effect alpha of 0.5 on a graphic with alpha 0.4 gives 0.2, so the copy fades with its
    // graphic.
    Color c = mEffectColor;
    if (mUseGraphicAlpha) c.a *= alpha;
    if (c.a <= 0.0f) return;
    // Only the offset is scaled: a distance of (1, -1) at scale 2 shifts by (2, -2).
    const Rect shifted{rect.x + offset.x * scale, rect.y + offset.y * scale, rect.width, rect.height};
    graphic.Populate(draw, shifted, c, scale, true);
}

void Shadow::DrawCopies(const Graphic& graphic, Draw2D& draw, const Rect& rect, float alpha, float scale) const {
    DrawCopyAt(graphic, draw, rect, alpha, scale, mEffectDistance);
}

void Outline::DrawCopies(const Graphic& graphic, Draw2D& draw, const Rect& rect, float alpha, float scale) const {
    const Vector2 d = EffectDistance();
    for (const Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
        DrawCopyAt(graphic, draw, rect, alpha, scale, offset);
}

} // namespace Quendra::UI
