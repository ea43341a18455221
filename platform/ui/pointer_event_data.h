#pragma once
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_event_data.h"

namespace Quendra {
class GameObject;
}

namespace Quendra::UI {

class Graphic;

// The state of one pointer (mouse or primary touch) as the event system tracks it. Positions are
// screen pixels, origin bottom-left. Objects are kept as Refs because presses and drags span frames.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    Ref<GameObject> pointerEnter;    // the front-most object under the pointer
    Ref<GameObject> pointerPress;    // the handler that took the press
    Ref<GameObject> rawPointerPress; // the object the press landed on
    Ref<GameObject> pointerDrag;     // the drag handler of the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerCurrentRaycast; // what the last raycast hit
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace Quendra::UI
