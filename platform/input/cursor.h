#pragma once
#include <cstdint>
#include <span>

#include "platform/core/vector2.h"

namespace Quendra {

// Whether the pointer is held in the window.
enum class CursorLockMode { None, Locked };

// The mouse cursor's picture, visibility and lock. Settings are kept without a video device and applied
// when one is there. Main thread only.
class Cursor {
public:
    // A picture from RGBA8 pixels (rows top first, width*height*4 bytes) with its hot spot in pixels from
    // the top-left; empty pixels restore the system arrow. Bad sizes are refused (logged).
    static void SetImage(std::span<const uint8_t> rgba, int width, int height, Vector2 hotSpot);
    static void SetVisible(bool visible);
    static bool Visible();
    static void SetLockMode(CursorLockMode mode);
    static CursorLockMode LockMode();
    // Whether a custom picture is in use.
    static bool HasCustomImage();
};

} // namespace Quendra
