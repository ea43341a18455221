/*
 * Combines a graphic's colours and draws its effects and then itself.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shadow.h"

namespace Quendra::UI {

// Null when the object has a plain Transform.
RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void Graphic::Draw(Draw2D& draw, const Rect& screenRect, float groupAlpha, float scale) const {
    Color c = mColor * mTint;
    c.a *= groupAlpha;
    // Fully transparent graphics emit nothing, shadows included.
    if (c.a <= 0.0f) return;
    // Effects are drawn first so that the graphic covers them.
    for (Shadow* effect : GetGameObject()->GetComponents<Shadow>()) {
        if (!effect->Enabled()) continue;
        effect->DrawCopies(*this, draw, screenRect, c.a, scale);
    }
    Populate(draw, screenRect, c, scale, false);
}

} // namespace Quendra::UI
