#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/i_pointer_click_handler.h"

namespace Quendra {

// A full-screen overlay that closes what it covers when the player taps outside it. Hidden, it
// stays active with alpha 0 and lets pointers through.
class OverlayController : public KorvelBehaviour, public UI::IPointerClickHandler {
public:
    OverlayController() = default;
    OverlayController(const OverlayController& other)
        : KorvelBehaviour(other), ParentCanvasGroup(other.ParentCanvasGroup) {}

    Ref<UI::CanvasGroup> ParentCanvasGroup;
    Event<> OnShown;
    Event<> OnHide;

    void Show();
    void Hide();
    void OnPointerClick(UI::PointerEventData& eventData) override { Hide(); }
};

} // namespace Quendra
