#pragma once

namespace Quendra::UI {

// Which way a slider or scroll bar grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

} // namespace Quendra::UI
