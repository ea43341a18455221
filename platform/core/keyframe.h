#pragma once

namespace Quendra {

// One key of an AnimationCurve: a value at a time with the slopes arriving and leaving.
// An infinite tangent makes the segment a step (the curve holds the left key's value).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float in, float out)
        : time(time_), value(value_), inTangent(in), outTangent(out) {}
};

} // namespace Quendra
