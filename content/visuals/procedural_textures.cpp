/*
 * Computes cloth, wood and ball textures from formulas, one colour per texel, through a shared
 * generator that also turns on mipmaps. The noise depends only on texel coordinates, so the same
 * arguments give the same grain each time. For a ball, the number is first copied from the font
 * atlas into a coverage grid, which is then projected onto two opposite discs of the sphere map.
 */
#include "content/visuals/procedural_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/render/font.h"

namespace Quendra {
namespace {
constexpr float kPi = 3.14159265358979f;

// A cheap deterministic hash to [0, 1).
float Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, so overflow is harmless here. The low 24 bits
    // divided by 2^24 fit a float exactly and stay below 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0f;
}

// Factors may exceed 1 (cloth reaches almost 1.05), so channels are clamped; alpha is kept.
Color Shade(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

TexturePtr Generate(int w, int h, const std::function<Color(int, int)>& texel) {
    auto tex = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) tex->SetPixel(x, y, Color32::FromColor(texel(x, y)));
    tex->Filter = FilterMode::Trilinear;
    tex->MipMaps = true;
    return tex;
}

// Coverage (0..1) of the number's glyphs at a point of the disc's tangent plane, (-1..1) across the disc.
struct NumberStamp {
    std::vector<float> coverage;
    int w = 0, h = 0;
    explicit NumberStamp(int number) {
        FontPtr font = Font::Default();
        // Leaves the coverage empty, which At reads as no ink anywhere.
        if (!font || number <= 0) return;
        const std::string text = std::to_string(number);
        constexpr int kPx = 64;
        float width = font->MeasureWidth(text, kPx);
        // Four spare columns, two of them before the first glyph because the pen starts at 2.
        w = static_cast<int>(std::ceil(width)) + 4;
        h = kPx;
        coverage.assign(static_cast<size_t>(w) * h, 0.0f);
        float pen = 2;
        const float baseline = kPx * 0.2f;
        for (char32_t cp : Font::DecodeUtf8(text)) {
            const AtlasGlyph& g = font->GetAtlasGlyph(cp, kPx);
            if (g.Page) {
                const int pw = g.Page->Width(), ph = g.Page->Height();
                for (int gy = 0; gy < static_cast<int>(g.Box.height); ++gy)
                    for (int gx = 0; gx < static_cast<int>(g.Box.width); ++gx) {
                        const int sx = static_cast<int>(g.Uv.x * pw) + gx, sy = static_cast<int>(g.Uv.y * ph) + gy;
                        const int tx = static_cast<int>(pen + g.Box.x) + gx,
                                  ty = static_cast<int>(baseline + g.Box.y) + gy;
                        // Glyph texels that fall outside the grid are dropped.
                        if (tx >= 0 && ty >= 0 && tx < w && ty < h)
                            coverage[static_cast<size_t>(ty) * w + tx] = g.Page->GetPixel(sx, sy).a / 255.0f;
                    }
            }
            pen += g.Advance;
        }
    }
    // (x, y) in -1..1 over a square around the stamp's centre.
    float At(float x, float y) const {
        if (coverage.empty()) return 0.0f;
        // The longer side spans the whole -1..1 range and the shorter one is centred in it, so
        // digits keep their proportions. For a 40 by 64 grid, x = 0 lands on column 32 - 12 = 20.
        const float side = static_cast<float>(std::max(w, h));
        const int px = static_cast<int>((x * 0.5f + 0.5f) * side - (side - w) / 2);
        const int py = static_cast<int>((y * 0.5f + 0.5f) * side - (side - h) / 2);
        if (px < 0 || py < 0 || px >= w || py >= h) return 0.0f;
        return coverage[static_cast<size_t>(py) * w + px];
    }
};
} // namespace

TexturePtr ProceduralTextures::Cloth(Color colour, int size) {
    auto tex = Generate(size, size, [&](int x, int y) {
        // Fine noise per texel plus a weaker one per 4 by 4 block; brightness runs from 0.94 to
        // just under 1.05.
        const float grain = 0.94f + 0.08f * Hash(x, y) + 0.03f * Hash(x / 4, y / 4);
        return Shade(colour, grain);
    });
    tex->Name = "Cloth";
    return tex;
}

TexturePtr ProceduralTextures::Wood(Color colour, int size) {
    auto tex = Generate(size, size, [&](int x, int y) {
        const float v = static_cast<float>(y) / size;
        // 14 half waves over the height make seven bands, and the inner sine bends them along x.
        const float rings = 0.5f + 0.5f * std::sin((v * 14.0f + 0.6f * std::sin(x * 0.02f + v * 9.0f)) * kPi);
        return Shade(colour, 0.82f + 0.22f * rings + 0.04f * Hash(x, y));
    });
    tex->Name = "Wood";
    return tex;
}

TexturePtr ProceduralTextures::Ball(const TableBall& ball, int width) {
    const int height = width / 2;
    const Color white = Color::FromBytes(250, 248, 240);
    const NumberStamp stamp(ball.Number);
    // Discs facing +z and -z (u = 0 and 0.5 on MeshBuilder::Sphere), so one shows whichever way it rolls.
    const float discRadius = ball.Number > 0 ? 0.42f : 0.0f; // radians
    auto tex = Generate(width, height, [&](int x, int y) {
        const float lon = (x + 0.5f) / width * 2 * kPi;
        const float lat = ((y + 0.5f) / height - 0.5f) * kPi;
        const float dx = std::cos(lat) * std::sin(lon), dy = std::sin(lat), dz = std::cos(lat) * std::cos(lon);
        // On a striped ball the colour stays within 0.48 radians, about 27 degrees, of the
        // equator; the caps beyond are white.
        Color c = ball.Striped && std::fabs(lat) > 0.48f ? white : ball.Colour;
        // Multiplying x by the side turns the back disc's horizontal axis round, so its number is
        // not mirrored.
        for (float side : {1.0f, -1.0f}) {
            const float facing = dz * side;
            if (facing <= std::cos(discRadius)) continue;
            // Onto the disc's tangent plane: x across (east), y up.
            const float px = dx * side / facing, py = dy / facing;
            const float r = std::tan(discRadius);
            // Dividing by r makes the disc's edge 1; the factor 1.25 then fits the stamp's square
            // into 80 percent of the disc's radius, leaving white around the digits.
            c = Color::Lerp(white, Color::FromBytes(20, 20, 20), stamp.At(px / r * 1.25f, py / r * 1.25f));
        }
        return c;
    });
    tex->Name = ball.Name;
    return tex;
}

} // namespace Quendra
