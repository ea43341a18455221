#pragma once

namespace Quendra::UI {

class BaseEventData;

// Receives OnSelect when the object becomes the selected object.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

} // namespace Quendra::UI
