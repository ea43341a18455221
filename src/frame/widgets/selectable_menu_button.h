#pragma once
#include "frame/widgets/button_animation_helper.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"

namespace Quendra {

namespace UI {
class RectTransform;
}

// A menu entry lit by a back-light and text outlines while selected or hovered, in place of the sprite
// swap. A panel's default entry may start lit. Main thread.
class SelectableMenuButton : public ButtonAnimationHelper {
public:
    Ref<GameObject> backLight;
    // The title's and the info line's outline effects (either may be absent).
    Ref<Behaviour> text_Title, text_Info;
    // The layout rectangle around the back-light.
    Ref<UI::RectTransform> rectTransform;
    bool KeepEnabledOnInit = false;

    void Focused(bool focus);
    // One entry shows lit at a time for the keys and the pad: a selection that moves darkens an entry lit
    // only by a resting pointer, and a pointer leaving the selected entry leaves it lit.
    void OnSelected() override;
    void OnPointerEntered() override { Focused(true); }
    void OnDeselected() override { Focused(false); }
    void OnPointerExited() override { Focused(mIsSelected); }
    bool IsLit() const;

protected:
    void Start() override;
    void OnDisable() override { Focused(false); }

private:
    Routine RebuildAtFrameEnd();
};

} // namespace Quendra
