#pragma once
#include "platform/core/keyframe.h"
#include "platform/core/wrap_mode.h"

#include <cstddef>
#include <vector>

namespace Quendra {

// A float-to-float curve of Hermite segments between keys kept sorted by time; a value type.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through two points (tangents set to its slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: a smooth S between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys; the single value for a one-key curve.
    float Evaluate(float time) const;

    // Replaces every key; the keys are sorted by time.
    void SetKeys(std::vector<Keyframe> keys);
    const std::vector<Keyframe>& Keys() const { return mKeys; }
    // Inserts a key with flat tangents; returns its index, or -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    void RemoveKey(size_t index);
    size_t Length() const { return mKeys.size(); }
    const Keyframe& operator[](size_t index) const { return mKeys[index]; }

    WrapMode PreWrapMode = WrapMode::Clamp;
    WrapMode PostWrapMode = WrapMode::Clamp;

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> mKeys;
};

} // namespace Quendra
