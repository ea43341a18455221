/*
 * Builds sprites as pixel regions of a shared texture and converts a region to UV fractions on
 * request. Both factories swap a null texture for the shared white one, so their sprites have a
 * texture to measure.
 */
#include "platform/render/sprite.h"

#include <algorithm>

namespace Quendra {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    if (!texture) texture = Texture::White();
    // Keep the region inside the texture so UVs never read past it.
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    // The origin is clamped before the size because the size's limit depends on it: on a texture
    // 100 wide, x 80 with width 50 ends as width 20.
    rect.x = std::clamp(rect.x, 0.0f, tw);
    rect.y = std::clamp(rect.y, 0.0f, th);
    rect.width = std::clamp(rect.width, 0.0f, tw - rect.x);
    rect.height = std::clamp(rect.height, 0.0f, th - rect.y);
    s->mTexture = std::move(texture);
    s->mRect = rect;
    s->mPivot = pivot;
    s->mBorder = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture) {
    if (!texture) texture = Texture::White();
    const Rect r{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    auto s = Create(std::move(texture), r);
    // The parameter was moved from above, so the name is read back through the sprite.
    s->Name = s->GetTexture()->Name;
    return s;
}

Rect Sprite::UvRect() const {
    const float tw = static_cast<float>(mTexture->Width()), th = static_cast<float>(mTexture->Height());
    return {mRect.x / tw, mRect.y / th, mRect.width / tw, mRect.height / th};
}

} // namespace Quendra
