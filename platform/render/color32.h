/*
 * Converts between float colours and 8-bit RGBA, clamping on the way to bytes.
 */
#pragma once
#include <cstdint>

#include "platform/core/color.h"

namespace Quendra {

// An 8-bit RGBA colour: the texel format of textures and screenshots.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    static Color32 FromColor(Color c) {
        // Clamps to 0..255, then rounds to nearest by adding one half before the cast truncates:
        // 0.5 becomes 127.5 + 0.5 = 128.
        auto q = [](float v) { return static_cast<uint8_t>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

} // namespace Quendra
