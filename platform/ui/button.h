#pragma once
#include "platform/core/event.h"
#include "platform/ui/i_pointer_click_handler.h"
#include "platform/ui/i_submit_handler.h"
#include "platform/ui/selectable.h"

namespace Quendra::UI {

// A push button: a click (or submit while selected) raises OnClick when the button is interactable.
// Listeners are replaced with OnClick.Clear() then Add().
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    Event<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    // Clicks the button from code (ignored when not interactable).
    void Press();
};

} // namespace Quendra::UI
