#pragma once
#include <cstdint>
#include <limits>
#include "platform/core/result.h"

namespace Quendra {

// Scalar helpers with the engine's conventions (angles in degrees, factors clamped unless named Unclamped).
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Smallest positive float, used as the floor of Approximately's tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b as 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // True when a and b differ by less than a relative tolerance of 1e-6 (with a tiny absolute floor).
    static bool Approximately(float a, float b);
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    static float MoveTowards(float current, float target, float maxDelta);
    // Critically damped spring towards target; currentVelocity carries state between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // t wrapped into 0..length (never negative).
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target in degrees, in -180..180.
    static float DeltaAngle(float current, float target);
    // Brings an angle below -360 or above 360 back by one turn, then clamps it to min..max.
    static float ClampAngle(float angle, float min, float max);
    // Floating remainder whose sign follows the dividend (-7 % 3 == -1).
    static double Remainder(double dividend, double divisor);
    // Rounds to the nearest int32, ties to even; an overflow error when the result does not fit (or is NaN).
    static Result<int32_t> ToInt32(double value);
    // Rounds ties to even, as the engine's integer rounding does.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
};

} // namespace Quendra
