#pragma once

namespace Quendra::UI {

class BaseEventData;

// Receives OnCancel when cancel is pressed while the object is selected.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

} // namespace Quendra::UI
