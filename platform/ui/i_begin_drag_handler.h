#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnBeginDrag when the pointer moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
