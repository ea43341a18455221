#pragma once
#include <string>

#include "platform/core/vector2.h"

namespace Quendra::UI {

// One frame of the input the event system reads: the primary pointer, navigation and text keys.
// Filled by the input module from the input devices (or given directly by headless callers).
struct UIInputState {
    bool pointerPresent = true;   // a mouse, or a touch in contact
    Vector2 pointerPosition{};    // screen pixels, origin bottom-left
    bool pointerPressed = false;  // went down this frame
    bool pointerReleased = false; // went up this frame
    Vector2 scrollDelta{};
    Vector2 move{}; // navigation: each axis -1, 0 or 1, pressed this frame
    bool submit = false;
    bool cancel = false;
    std::string typed; // UTF-8 text typed this frame
    bool backspace = false;
    bool deleteForward = false;
    bool caretLeft = false;
    bool caretRight = false;
    bool home = false;
    bool end = false;
};

} // namespace Quendra::UI
