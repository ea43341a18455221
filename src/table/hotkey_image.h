#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "table/hot_key.h"

namespace Quendra {

namespace UI {
class Image;
class Selectable;
} // namespace UI

// A button-hint picture: which controller button triggers a control. Hidden when created; only the
// screens that use it show and hide it. Main thread.
class HotkeyImage : public KorvelBehaviour {
public:
    HotKey Hotkey{};
    bool AlwaysVisible = true;
    // The control the hint belongs to; a hint of a control that cannot be used stays hidden.
    Ref<UI::Selectable> Selectable;

    void ShowHotkey();
    void HideHotkey();
    bool IsShown() const;
    // The preferred size of the object's layout element when it has one, else its rectangle's size.
    void ChangeSize(Vector2 newSize);
    void ChangeSize(float x) { ChangeSize(Vector2{x, x}); }
    void ChangeSize(float x, float y) { ChangeSize(Vector2{x, y}); }

protected:
    void Awake() override;

private:
    Ref<UI::Image> mImage;
};

} // namespace Quendra
