#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"

namespace Quendra {

// Closes the tutorial's information text when the player taps anywhere: once per physics step, a
// primary tap or click that went down in that step raises Tapped, which the tutorial controller
// answers by clearing its text. Main thread.
class InformationCloser : public KorvelBehaviour {
public:
    static Event<>& Tapped();

protected:
    void FixedUpdate() override;
};

} // namespace Quendra
