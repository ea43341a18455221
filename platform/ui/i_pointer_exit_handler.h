#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnPointerExit when the pointer leaves the object.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
