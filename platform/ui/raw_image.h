#pragma once
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace Quendra::UI {

// Draws a texture (downloaded pictures, flags) over its rectangle, showing the `UvRect` part of it.
// Without a texture it draws nothing.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return mTexture; }
    void SetTexture(TexturePtr t) { mTexture = std::move(t); }
    Rect UvRect() const { return mUvRect; }
    void SetUvRect(Rect r) { mUvRect = r; }

    void Populate(Draw2D& draw, const Rect& screenRect, Color color, float scale, bool overrideColor) const override;

private:
    TexturePtr mTexture;
    Rect mUvRect{0, 0, 1, 1};
};

} // namespace Quendra::UI
