#pragma once
#include <string>

#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/render/text_anchor.h"

namespace Quendra {

class GameObject;
namespace UI {
class Text;
}

// A text over the interface at a point of the screen: an object of its own (a canvas with one text) that
// the owner places in pixels, shows and hides, and destroys when it goes (Destroy). Main thread.
class ScreenLabel {
public:
    struct Style {
        Vector2 Size{160, 40};
        // The point of the label that sits on the placed point ((0, 1): its upper left corner).
        Vector2 Pivot{0.5f, 0.5f};
        TextAnchor Alignment = TextAnchor::MiddleCenter;
        int FontSize = 18;
        int SortingOrder = 40;
    };

    ScreenLabel() = default;
    ScreenLabel(const ScreenLabel&) = delete;
    ScreenLabel& operator=(const ScreenLabel&) = delete;

    // Makes the label object, named `name`; a second call keeps the first label.
    void Create(const std::string& name, const Style& style);
    bool Exists() const;
    UI::Text* Text() const;
    // Puts the label's pivot at `screen` pixels (from the lower left).
    void Place(Vector2 screen);
    void SetShown(bool shown);
    bool IsShown() const;
    void Destroy();

private:
    Ref<GameObject> mObject;
    Ref<UI::Text> mText;
};

} // namespace Quendra
