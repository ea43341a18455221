/*
 * Holds a colour as a plain value whose operators return new colours and treat alpha like the
 * other channels. Nothing here clamps, so sums and scaled colours can leave the 0..1 range.
 */
#pragma once
#include <cstdint>

namespace Quendra {

// A linear RGBA colour with float channels in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is therefore opaque black, unlike Clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not pure red plus green: comparing it with {1, 1, 0, 1} is false.
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Parses "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); false leaves `out` unchanged.
    static bool TryParseHtml(const char* text, Color& out);

    static Color Lerp(Color a, Color b, float t);
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Fades alpha too: White() * 0.5f is half transparent. Follow with WithAlpha to set the alpha
    // separately.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Compares floats exactly, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Quendra
