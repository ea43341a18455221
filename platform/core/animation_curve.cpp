/*
 * Keeps keys sorted by time and evaluates in three steps: fold the time into the key range by the
 * wrap mode of the side it left, binary-search the segment, then blend its two keys. The factories
 * only choose keys and tangents, so every curve takes the same path. The searches rely on the
 * sorted order, which SetKeys and AddKey both preserve.
 */
#include "platform/core/animation_curve.h"

#include "platform/core/mathf.h"

#include <algorithm>
#include <cmath>

namespace Quendra {
namespace {
bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Wrap(WrapMode mode, float time, float start, float length) {
    switch (mode) {
    case WrapMode::Loop: return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong: return start + Mathf::PingPong(time - start, length);
    case WrapMode::Clamp: break;
    }
    return Mathf::Clamp(time, start, start + length);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    // A non-finite tangent makes a step: the segment holds the earlier value until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    if (dt <= 0.0f) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. With
    // flat tangents from (0, 0) to (2, 4), time 0.5 gives s = 0.25, h01 = 0.15625 and the value
    // 0.625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    mKeys = std::move(keys);
    // Stable, so keys sharing a time keep their given order; at exactly that time Evaluate starts
    // from the last of them, which makes a jump.
    std::stable_sort(mKeys.begin(), mKeys.end(), EarlierThan);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(mKeys.begin(), mKeys.end(), key, EarlierThan);
    // Only an exactly equal time counts as taken. A successful insert shifts the index of each
    // later key by one.
    if (at != mKeys.end() && at->time == key.time) return -1;
    const auto index = at - mKeys.begin();
    mKeys.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(size_t index) {
    if (index < mKeys.size()) mKeys.erase(mKeys.begin() + static_cast<std::ptrdiff_t>(index));
}

float AnimationCurve::WrapTime(float time) const {
    // Needs at least one key, which Evaluate checks before calling.
    const float start = mKeys.front().time, end = mKeys.back().time;
    if (time < start) return Wrap(PreWrapMode, time, start, end - start);
    if (time > end) return Wrap(PostWrapMode, time, start, end - start);
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0.0f;
    // A NaN or infinite time gives the first key's value, whatever the wrap modes.
    if (mKeys.size() == 1 || !std::isfinite(time)) return mKeys.front().value;
    time = WrapTime(time);
    // First key strictly after `time`; the segment is the one before it.
    auto next = std::upper_bound(mKeys.begin(), mKeys.end(), Keyframe{time, 0.0f}, EarlierThan);
    if (next == mKeys.begin()) return mKeys.front().value;
    // A time on the last key has no segment after it.
    if (next == mKeys.end()) return mKeys.back().value;
    return Hermite(*(next - 1), *next, time);
}

} // namespace Quendra
