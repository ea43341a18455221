#pragma once
#include <string>

#include "platform/core/vector2.h"

namespace Quendra {
class GameObject;
}

namespace Quendra::UI {

class Button;
class Canvas;
class Dropdown;
class Image;
class InputField;
class RectTransform;
class Scrollbar;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds ready-to-use widgets in code, the way a scene editor's "create" menu would: each returns
// the widget's main component on a new object under `parent` (a RectTransform), sized `size`
// canvas units and centred on the parent. Content builders and tests start from these.
struct DefaultControls {
    // A root screen-space canvas scaled from the 1920 reference, with a raycaster.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // The event system object with its standard input module.
    static GameObject* CreateEventSystem();
    // A bare element with a RectTransform.
    static RectTransform* CreateElement(const std::string& name, RectTransform* parent, Vector2 size = {100, 100});
    static Image* CreateImage(const std::string& name, RectTransform* parent, Vector2 size = {100, 100});
    static Text* CreateText(const std::string& name, RectTransform* parent, const std::string& text,
                            Vector2 size = {160, 30});
    static Button* CreateButton(const std::string& name, RectTransform* parent, const std::string& caption,
                                Vector2 size = {160, 30});
    static Toggle* CreateToggle(const std::string& name, RectTransform* parent, const std::string& label,
                                Vector2 size = {160, 20});
    static Slider* CreateSlider(const std::string& name, RectTransform* parent, Vector2 size = {160, 20});
    static Scrollbar* CreateScrollbar(const std::string& name, RectTransform* parent, bool vertical,
                                      Vector2 size = {20, 160});
    // A scroll view with a masked viewport, a content rectangle anchored to the viewport's top and
    // a vertical scroll bar.
    static ScrollRect* CreateScrollView(const std::string& name, RectTransform* parent, Vector2 size = {200, 200});
    static InputField* CreateInputField(const std::string& name, RectTransform* parent, Vector2 size = {160, 30});
    static Dropdown* CreateDropdown(const std::string& name, RectTransform* parent, Vector2 size = {160, 30});
};

} // namespace Quendra::UI
