#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnPointerUp when the press that started on the object ends.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
