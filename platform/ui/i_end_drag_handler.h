#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnEndDrag when the drag ends.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
