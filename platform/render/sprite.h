#pragma once
#include <memory>
#include <string>

#include "platform/core/vector2.h"
#include "platform/render/rect.h"
#include "platform/render/texture.h"

namespace Quendra {

// The nine-slice borders of a sprite in texture pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A region of a texture drawn as an image, with a pivot and optional nine-slice borders.
// Shared through std::shared_ptr (SpritePtr); it keeps its texture alive.
class Sprite {
public:
    // A sprite over `rect` (texture pixels) of `texture`; the pivot is a fraction of the rect (0.5, 0.5 = centre).
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          SpriteBorder border = {});
    // A sprite over the whole texture with a centred pivot.
    static std::shared_ptr<Sprite> FromTexture(TexturePtr texture);

    const TexturePtr& GetTexture() const { return mTexture; }
    // The region in texture pixels.
    const Rect& TextureRect() const { return mRect; }
    // The region as UV fractions of the texture.
    Rect UvRect() const;
    const Vector2& Pivot() const { return mPivot; }
    const SpriteBorder& Border() const { return mBorder; }
    std::string Name;

private:
    TexturePtr mTexture;
    Rect mRect;
    Vector2 mPivot;
    SpriteBorder mBorder;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace Quendra
