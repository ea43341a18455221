/*
 * Raises one static event, shared by all instances, in each fixed step where the primary pointer
 * went down.
 */
#include "frame/widgets/information_closer.h"

#include "platform/input/input.h"

namespace Quendra {

Event<>& InformationCloser::Tapped() {
    static Event<> event;
    return event;
}

void InformationCloser::FixedUpdate() {
    if (Input::PrimaryPointerDownThisFixedStep()) Tapped().Invoke();
}

} // namespace Quendra
