#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_select_handler.h"

namespace Quendra {

namespace UI {
class Image;
}

// A selected button gives a short press-and-release pulse (scale down to targetScale and back) and
// then shows its highlighted sprite; deselecting stops the pulse at once. Main thread.
class ButtonHighligtedAnimation : public KorvelBehaviour, public UI::ISelectHandler, public UI::IDeselectHandler {
public:
    SpritePtr DefaultSprite, HighlightedSprite;
    float Speed = 10.0f;
    float targetScale = 0.8f;

    void OnSelect(UI::BaseEventData& eventData) override;
    void OnDeselect(UI::BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Routine ButtonAnimation();

    Ref<UI::Image> mImage;
    Coroutine mPulse;
};

} // namespace Quendra
