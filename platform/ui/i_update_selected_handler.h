#pragma once

namespace Quendra::UI {

class BaseEventData;

// Receives OnUpdateSelected when once per frame while the object is selected.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

} // namespace Quendra::UI
