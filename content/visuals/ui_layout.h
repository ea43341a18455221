#pragma once
#include <string>
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/render/sprite.h"
#include "platform/render/text_anchor.h"

namespace Quendra {

class Component;
namespace UI {
class RectTransform;
class Selectable;
class Text;
} // namespace UI

// Small helpers of the screens built in code: placing an element and the generated button face.
struct UiLayout {
    // The rect transform of a UI component's object.
    static UI::RectTransform* RectOf(Component* component);
    // Anchors and pivots the element at `anchor` of its parent, offset by `position`.
    static UI::RectTransform* Place(UI::RectTransform* rt, Vector2 anchor, Vector2 position);
    // A text that takes no presses, named "Text", in `colour` at `fontSize`; an "ID_" key follows the language.
    static UI::Text* Label(UI::RectTransform* parent, const std::string& text, Vector2 size, int fontSize, Color colour,
                           TextAnchor align = TextAnchor::MiddleCenter);
    // A rounded-looking button face: a vertical gradient with a nine-slice border.
    static SpritePtr ButtonSprite(Color top, Color bottom);
    // A frame around the control that lights while the keys or a pad select it, or a pointer hovers.
    static void FocusFrame(UI::Selectable* control, Color colour = Color{1.0f, 0.85f, 0.25f, 1});
    // A stat bar of ten cells of which `filled` carry the colour `on` (the others dark).
    static SpritePtr CellBarSprite(int filled, Color on);
};

} // namespace Quendra
