#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_pointer_enter_handler.h"
#include "platform/ui/i_pointer_exit_handler.h"
#include "platform/ui/i_select_handler.h"

namespace Quendra {

namespace UI {
class Image;
class Selectable;
} // namespace UI

// Lights a button while a gamepad or keyboard selects it or a pointer hovers over it, by swapping its
// image to a highlighted sprite. It belongs on a button: elsewhere it logs and removes itself. Main thread.
class ButtonAnimationHelper : public KorvelBehaviour,
                              public UI::IDeselectHandler,
                              public UI::ISelectHandler,
                              public UI::IPointerEnterHandler,
                              public UI::IPointerExitHandler {
public:
    // The image whose sprite changes; the button's own when not set.
    Ref<UI::Image> TargetImage;
    SpritePtr HighlightedSprite;
    bool DisableTargetImageOnNormalState = false;

    void OnDeselect(UI::BaseEventData& eventData) override;
    void OnSelect(UI::BaseEventData& eventData) override;
    void OnPointerEnter(UI::PointerEventData& eventData) override;
    void OnPointerExit(UI::PointerEventData& eventData) override;
    virtual void OnSelected() { UpdateState(); }
    virtual void OnDeselected() { UpdateState(); }
    virtual void OnPointerExited() { UpdateState(); }
    virtual void OnPointerEntered() { UpdateState(); }

    bool IsSelected() const { return mIsSelected; }
    bool IsHighlighted() const { return mIsHighlighted; }

protected:
    void Awake() override;
    void OnDisable() override;
    void UpdateState();

    bool mIsSelected = false;
    bool mIsHighlighted = false;
    Ref<UI::Selectable> mButton;
    SpritePtr mNormalSprite;
};

} // namespace Quendra
