/*
 * Passes the texture, colour and UV rectangle to one drawing call, ignoring scale and colour
 * override.
 */
#include "platform/ui/raw_image.h"

#include "platform/render/draw_2d.h"

namespace Quendra::UI {

void RawImage::Populate(Draw2D& draw, const Rect& screenRect, Color color, float, bool) const {
    if (mTexture) draw.DrawTexture(screenRect, mTexture, color, mUvRect);
}

} // namespace Quendra::UI
