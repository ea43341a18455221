/*
 * Implements the handler interfaces on one component and funnels their events into a single list
 * of callbacks keyed by kind. Because it is a live handler for all of these interfaces, event
 * lookup stops at its object even when no callback is registered, and an ancestor's handler is
 * then not reached. Drag and scroll are not among them and pass on to ancestors.
 */
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_pointer_click_handler.h"
#include "platform/ui/i_pointer_down_handler.h"
#include "platform/ui/i_pointer_enter_handler.h"
#include "platform/ui/i_pointer_exit_handler.h"
#include "platform/ui/i_pointer_up_handler.h"
#include "platform/ui/i_select_handler.h"
#include "platform/ui/i_submit_handler.h"

namespace Quendra::UI {

// Lets code listen to an object's interface events without deriving a component: add an
// EventTrigger at run time and register callbacks per event kind.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
public:
    enum class EventTriggerType {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        Select,
        Deselect,
        Submit
    };
    using Callback = std::function<void(BaseEventData&)>;

    EventTrigger() = default;
    // Copies the callbacks too; pointers they captured still refer to the same objects as in the
    // source.
    EventTrigger(const EventTrigger& other) : Behaviour(other), mEntries(other.mEntries) {}

    void AddListener(EventTriggerType type, Callback callback);
    // Removes the callbacks of every kind; there is no removal of a single one.
    void RemoveAllListeners() { mEntries.clear(); }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override { Raise(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Raise(EventTriggerType::Deselect, e); }
    void OnSubmit(BaseEventData& e) override { Raise(EventTriggerType::Submit, e); }

private:
    void Raise(EventTriggerType type, BaseEventData& e);
    // Kept in order of registration. Duplicates are allowed, and each one is called.
    std::vector<std::pair<EventTriggerType, Callback>> mEntries;
};

} // namespace Quendra::UI
