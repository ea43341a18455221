#pragma once
#include "platform/render/sprite.h"

namespace Quendra {

// The four sprites of a button's states (scene values).
struct ButtonSpriteData {
    SpritePtr DefaultSprite;
    SpritePtr HighlightedSprite;
    SpritePtr PressedSprite;
    SpritePtr DisabledSprite;
};

} // namespace Quendra
