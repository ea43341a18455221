#pragma once

namespace Quendra::UI {

// A navigation direction.
enum class MoveDirection { Left, Up, Right, Down, None };

} // namespace Quendra::UI
