#pragma once

namespace Quendra {

// Where a touch is in its life during this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

} // namespace Quendra
