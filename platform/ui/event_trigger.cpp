/*
 * Stores callbacks with their event kind and forwards each pointer event to the matching ones
 * through Raise.
 */
#include "platform/ui/event_trigger.h"

#include "platform/ui/pointer_event_data.h"

namespace Quendra::UI {

void EventTrigger::AddListener(EventTriggerType type, Callback callback) {
    // An empty callback is dropped here, because calling an empty std::function would throw.
    if (callback) mEntries.emplace_back(type, std::move(callback));
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& e) {
    // A callback may add listeners; go over the ones present when the event came.
    const auto entries = mEntries;
    // Matching callbacks run in the order they were added. One added during the event waits for
    // the next, and clearing the listeners midway does not stop the rest.
    for (const auto& [t, callback] : entries)
        if (t == type) callback(e);
}

void EventTrigger::OnPointerEnter(PointerEventData& e) { Raise(EventTriggerType::PointerEnter, e); }
void EventTrigger::OnPointerExit(PointerEventData& e) { Raise(EventTriggerType::PointerExit, e); }
void EventTrigger::OnPointerDown(PointerEventData& e) { Raise(EventTriggerType::PointerDown, e); }
void EventTrigger::OnPointerUp(PointerEventData& e) { Raise(EventTriggerType::PointerUp, e); }
void EventTrigger::OnPointerClick(PointerEventData& e) { Raise(EventTriggerType::PointerClick, e); }

} // namespace Quendra::UI
