#pragma once
#include <cstdint>

#include "platform/input/touch_phase.h"

namespace Quendra {

// Touch phases as bits, so a caller can pass a set of phases to exclude.
enum class TouchPhaseFlag : uint8_t { Began = 1, Moved = 2, Stationary = 4, Ended = 8, Canceled = 16 };

// The union of two phase sets.
constexpr TouchPhaseFlag operator|(TouchPhaseFlag a, TouchPhaseFlag b) {
    return static_cast<TouchPhaseFlag>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

// Whether every bit of `flag` is in `set`.
constexpr bool HasPhaseFlag(TouchPhaseFlag set, TouchPhaseFlag flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

// The flag of an engine touch phase; an unknown phase counts as Began.
constexpr TouchPhaseFlag ToPhaseFlag(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Moved: return TouchPhaseFlag::Moved;
    case TouchPhase::Stationary: return TouchPhaseFlag::Stationary;
    case TouchPhase::Ended: return TouchPhaseFlag::Ended;
    case TouchPhase::Canceled: return TouchPhaseFlag::Canceled;
    default: return TouchPhaseFlag::Began;
    }
}

} // namespace Quendra
