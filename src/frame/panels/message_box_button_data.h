#pragma once
#include <functional>
#include <string>

#include "frame/panels/button_type.h"
#include "platform/render/texture.h"

namespace Quendra {

// One button of a message box, built by the caller: caption (already localized), optional icon,
// what it does, and its colour. A click never closes the box by itself; the action decides.
class MessageBoxButtonData {
public:
    MessageBoxButtonData(std::string name, TexturePtr image, std::function<void()> clickEvent, ButtonType buttonType)
        : Name(std::move(name)), Image(std::move(image)), ClickEvent(std::move(clickEvent)), ColorType(buttonType) {}

    std::string Name;
    TexturePtr Image;
    std::function<void()> ClickEvent;
    ButtonType ColorType = ButtonType::Blue;
};

} // namespace Quendra
