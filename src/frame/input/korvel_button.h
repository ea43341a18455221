#pragma once
#include <functional>
#include <string>

#include "frame/panels/button_sprite_data.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace Quendra {

// A button with one replaceable click action, a caption and an optional icon, and a sprite set for
// its states. The caption, icon and image are found under the button (inactive ones included).
class KorvelButton : public UI::Button {
public:
    KorvelButton() = default;
    KorvelButton(const KorvelButton& other) : UI::Button(other) {}

    // Replaces every click listener with `clickEvent` (none leaves the button without an action).
    void SetButtonProperties(std::function<void()> clickEvent);
    void SetButtonProperties(const std::string& name, std::function<void()> clickEvent);
    // Also shows the icon only when a texture is given.
    void SetButtonProperties(const std::string& name, const TexturePtr& texture, std::function<void()> clickEvent);
    // The image shows DefaultSprite; the sprite swap uses the other three.
    void SetButtonSprites(const ButtonSpriteData& sprites);

    UI::Text* NameText();
    UI::RawImage* ButtonRawImage();
    UI::Image* ButtonImage();

private:
    template <class T>
    T* Find(Ref<T>& slot);
    Ref<UI::Text> mNameText;
    Ref<UI::RawImage> mButtonRawImage;
    Ref<UI::Image> mButtonImage;
};

} // namespace Quendra
