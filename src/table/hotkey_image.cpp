/*
 * Switches an object's hint image on and off and takes its picture from the sprite map in
 * CrossPlatformInput. Awake finds the image; before that, or without one, showing and hiding do
 * nothing.
 */
#include "table/hotkey_image.h"

#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "table/cross_platform_input.h"

namespace Quendra {

void HotkeyImage::Awake() {
    mImage = Ref<UI::Image>(GetComponent<UI::Image>());
    HideHotkey();
}

void HotkeyImage::ShowHotkey() {
    UI::Image* image = mImage.Get();
    if (!image) return;
    const UI::Selectable* control = Selectable.Get();
    // The control is checked only during this call; if it becomes unusable later, the hint stays
    // until the next call.
    if (control && !control->IsInteractable()) return HideHotkey();
    // With no sprite for the key, the image keeps its picture and is still shown.
    if (auto sprite = CrossPlatformInput::GetButtonSprite(Hotkey)) image->SetSprite(sprite);
    image->SetEnabled(true);
}

void HotkeyImage::HideHotkey() {
    if (UI::Image* image = mImage.Get()) image->SetEnabled(false);
}

bool HotkeyImage::IsShown() const {
    const UI::Image* image = mImage.Get();
    return image && image->Enabled();
}

void HotkeyImage::ChangeSize(Vector2 newSize) {
    if (auto* layout = GetComponent<UI::LayoutElement>()) {
        layout->SetPreferredWidth(newSize.x);
        layout->SetPreferredHeight(newSize.y);
    } else if (auto* rect = GetComponent<UI::RectTransform>()) {
        rect->SetSizeDelta(newSize);
    }
}

} // namespace Quendra
