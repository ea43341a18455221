#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnInitializePotentialDrag when a press lands on something that can be dragged.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
