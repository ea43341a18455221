#pragma once
#include "platform/core/mathf.h"

namespace Quendra {

// Small number helpers shared by the controls and the computer opponents.
class OtherExtensions {
public:
    // The position of value in [start1, stop1], clamped to 0..1, applied to [start2, stop2].
    static constexpr float Map(float value, float start1, float stop1, float start2, float stop2) {
        return Mathf::Lerp(start2, stop2, Mathf::InverseLerp(start1, stop1, value));
    }
    // value raised by percent per cent (negative percent lowers it).
    static constexpr float PercentValue(float value, float percent) { return value + value * percent * 0.01f; }
};

} // namespace Quendra
