/*
 * A small value type whose arithmetic returns new vectors, while the compound operators change the
 * vector in place. Length tests against a limit compare squares, which spares a square root, and
 * lengths themselves go through Magnitude.
 */
#pragma once
#include <cmath>

namespace Quendra {

// A 2D vector of floats: screen positions, UI sizes, spin points.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Unlike Magnitude it needs no square root, so it can also be used in constant expressions.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        const float m = Magnitude();
        // Vectors too short to give a reliable direction become zero instead of being divided by
        // almost nothing; a NaN length fails the test too and also gives zero. (3, 4) has length 5
        // and gives (0.6, 0.8).
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Equal when the squared distance is below 1e-10, as the engine compares vectors.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Keeps the result between a and b: t = 1.5 gives b.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    // Here t may leave 0..1 and the result runs past the ends: from (0, 0) to (10, 0), t = 1.5
    // gives (15, 0).
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 ClampMagnitude(Vector2 v, float max) {
        const float sq = v.SqrMagnitude();
        // (3, 4) with max 2 compares 25 with 4 and is scaled to (1.2, 1.6); a vector within the
        // limit comes back unchanged.
        return sq > max * max ? v.Normalized() * max : v;
    }
    // Unsigned angle in degrees between two vectors.
    static float Angle(Vector2 a, Vector2 b);
    // Signed angle in degrees from a to b, counter-clockwise positive.
    static float SignedAngle(Vector2 a, Vector2 b);
};

// Lets the scalar stand on the left, which a member operator cannot do.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace Quendra
