#pragma once
#include "platform/core/vector2.h"
#include "platform/ui/base_event_data.h"
#include "platform/ui/move_direction.h"

namespace Quendra::UI {

// A navigation move: the direction pressed and the raw axis vector.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector{};
};

} // namespace Quendra::UI
