/*
 * Reads hex colour text into four bytes before converting them, and blends colours channel by
 * channel, alpha included.
 */
#include "platform/core/color.h"

#include <cstring>

namespace Quendra {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool Color::TryParseHtml(const char* text, Color& out) {
    if (text == nullptr) return false;
    if (*text == '#') ++text;
    const size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        const int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color Color::Lerp(Color a, Color b, float t) {
    // Limits t to the two end colours, so 1.5 gives b; a NaN passes both comparisons and reaches
    // the result.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace Quendra
