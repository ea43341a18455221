#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnPointerEnter when the pointer moves onto the object.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
