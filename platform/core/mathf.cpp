/*
 * Computes scalar steps, wraps and roundings without stored state; SmoothDamp keeps its velocity
 * in the caller's variable between calls. Repeat is the base of the cyclic helpers: PingPong folds
 * its result and DeltaAngle shifts it. ToInt32 checks the range and returns a Result, while the
 * plain int conversions leave the range to the caller.
 */
#include "platform/core/mathf.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quendra {

bool Mathf::Approximately(float a, float b) {
    // The absolute floor matters at zero: for 0 and 0 the relative part is 0, and the strict <
    // below would call them different.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Pade approximation of exp(-x), accurate enough for frame-sized steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // The spring pulls towards a point at most maxChange away: with maxSpeed 10 and smoothTime
    // 0.5, a gap of 20 acts like 5. The overshoot test still needs the real goal, hence
    // originalTarget.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (result - originalTarget) / deltaTime : 0.0f;
    }
    return result;
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor wraps negatives upwards: t -1 with length 3 gives -1 + 3 = 2. Clamp catches float
    // rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // For t 5 and length 3, Repeat over 6 leaves 5, and 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Clamp(angle, min, max);
}

double Mathf::Remainder(double dividend, double divisor) { return std::fmod(dividend, divisor); }

Result<int32_t> Mathf::ToInt32(double value) {
    const double rounded = std::nearbyint(value); // default rounding mode: ties to even
    // Written as a negated range test so that NaN, which fails both comparisons, is refused before
    // the cast.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        return Result<int32_t>::Fail("overflow: " + std::to_string(value) + " does not fit in an int32");
    return Result<int32_t>::Ok(static_cast<int32_t>(rounded));
}

int Mathf::RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
int Mathf::FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
int Mathf::CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

} // namespace Quendra
