#pragma once
#include "platform/render/sprite.h"

namespace Quendra::UI {

// The sprites a selectable's sprite-swap transition shows per state (none keeps the image's sprite).
struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

} // namespace Quendra::UI
