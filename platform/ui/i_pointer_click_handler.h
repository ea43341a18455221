#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnPointerClick when a press and release on the same object without dragging away.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
