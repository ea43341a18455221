#pragma once

namespace Quendra::UI {

class BaseEventData;

// Receives OnSubmit when submit is pressed while the object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

} // namespace Quendra::UI
