#pragma once

namespace Quendra::UI {

class BaseEventData;

// Receives OnDeselect when the object stops being the selected object.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace Quendra::UI
