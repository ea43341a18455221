#pragma once
#include <cstdint>

namespace Quendra {

// Whether a DateTime is a UTC instant or a wall-clock time of no stated zone.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1 };

} // namespace Quendra
