#pragma once

namespace Quendra::UI {

class PointerEventData;

// Receives OnScroll when the scroll wheel turns over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace Quendra::UI
