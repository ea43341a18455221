#pragma once

namespace Quendra {

// Which sprite set a message-box button wears.
enum class ButtonType : int { Blue = 0, Yellow = 1 };

} // namespace Quendra
