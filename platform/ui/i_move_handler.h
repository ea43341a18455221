#pragma once

namespace Quendra::UI {

class AxisEventData;

// Receives OnMove when a navigation direction is pressed while the object is selected.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

} // namespace Quendra::UI
