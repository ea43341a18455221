#pragma once
#include "platform/core/vector2.h"
#include "platform/input/touch_phase.h"

namespace Quendra {

// One finger on the screen this frame: pixels from the bottom-left, movement since last frame.
struct Touch {
    int FingerId = 0;
    Vector2 Position;
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
    int TapCount = 1;
};

} // namespace Quendra
