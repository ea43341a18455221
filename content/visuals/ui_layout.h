#pragma once
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/render/sprite.h"

namespace Quendra {

class Component;
namespace UI {
class RectTransform;
}

// Small helpers of the screens built in code: placing an element and the generated button face.
struct UiLayout {
    // The rect transform of a UI component's object.
    static UI::RectTransform* RectOf(Component* component);
    // Anchors and pivots the element at `anchor` of its parent, offset by `position`.
    static UI::RectTransform* Place(UI::RectTransform* rt, Vector2 anchor, Vector2 position);
    // A rounded-looking button face: a vertical gradient with a nine-slice border.
    static SpritePtr ButtonSprite(Color top, Color bottom);
};

} // namespace Quendra
