#pragma once
#include <cstdint>

namespace Quendra {

// Where a ball is: on the table, in a pocket, or off the table.
enum class BallState : std::int32_t { OnTable = 0, Pocketed = 1, Out = 2 };

// The state's name, "Unknown" for values outside the enumeration.
const char* BallStateName(BallState state);

} // namespace Quendra
