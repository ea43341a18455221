#pragma once

namespace Quendra {

// The direction of a finished swipe; None when no swipe finished this frame.
enum class SwipeType { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

} // namespace Quendra
