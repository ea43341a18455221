#pragma once
#include <cstdint>

namespace Quendra {

// The colour of a snooker ball; the number is also the ball's value.
enum class SnookerBallType : std::int32_t { None = 0, Red = 1, Yellow = 2, Green = 3, Brown = 4, Blue = 5, Pink = 6, Black = 7 };

} // namespace Quendra
