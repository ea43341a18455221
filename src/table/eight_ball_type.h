#pragma once
#include <cstdint>

namespace Quendra {

// The group of a pool ball.
enum class EightBallType : std::int32_t { None = 0, Solids = 1, Stripes = 2, Ball_8 = 3 };

} // namespace Quendra
