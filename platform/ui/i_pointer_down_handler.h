#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnPointerDown when a press starts on the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
