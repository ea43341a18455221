/*
 * Answers an event's selected object with whatever its event system has selected at call time.
 */
#include "platform/ui/base_event_data.h"

#include "platform/ui/event_system.h"

namespace Quendra::UI {

GameObject* BaseEventData::SelectedObject() const {
    return mEventSystem ? mEventSystem->CurrentSelectedGameObject() : nullptr;
}

} // namespace Quendra::UI
