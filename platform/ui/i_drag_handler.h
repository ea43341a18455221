#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnDrag when the pointer moves while dragging.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
