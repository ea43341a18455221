#include "content/visuals/player_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Quendra {
namespace {

// Coverage of a disc with a one-texel soft edge.
float Disc(float x, float y, float cx, float cy, float r) {
    // Distances are in texels, which is why callers scale u and v by the size first. With r = 10,
    // a point 9.5 away gives 1, 10 gives 0.5 and 10.5 gives 0.
    return std::clamp(r - std::hypot(x - cx, y - cy) + 0.5f, 0.0f, 1.0f);
}

Color32 Mix(Color32 a, Color32 b, float t) {
    const auto lerp = [t](std::uint8_t p, std::uint8_t q) {
        // The clamp keeps the result between the two bytes, so the narrowing cast cannot wrap.
        return static_cast<std::uint8_t>(std::lround(p + (q - p) * std::clamp(t, 0.0f, 1.0f)));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

TexturePtr Generate(int size, const std::function<Color32(float, float)>& texel) {
    TexturePtr t = Texture::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            // Row 0 of a texture is its bottom row; v runs from the top.
            t->SetPixel(x, y,
                        texel((x + 0.5f) / static_cast<float>(size), 1.0f - (y + 0.5f) / static_cast<float>(size)));
    t->Filter = FilterMode::Bilinear;
    return t;
}

// A figure's head and shoulders over a plain background; (u, v) across the picture, v = 0 at the top.
TexturePtr Figure(int size, Color32 background, Color32 figure) {
    const float s = static_cast<float>(size);
    return Generate(size, [=](float u, float v) {
        const float x = u * s, y = v * s;
        const float head = Disc(x, y, 0.5f * s, 0.38f * s, 0.17f * s);
        // The shoulders are the top of a large disc reaching up to 0.62 of the height; the head
        // ends at 0.55, which leaves a strip of background between them.
        const float body = y > 0.6f * s ? Disc(x, y, 0.5f * s, 0.98f * s, 0.36f * s) : 0.0f;
        return Mix(background, figure, std::max(head, body));
    });
}

} // namespace

TexturePtr PlayerPictures::Guest(int size) { return Figure(size, {52, 84, 140, 255}, {196, 204, 216, 255}); }

TexturePtr PlayerPictures::PlatformPlayer(int size) { return Figure(size, {24, 98, 64, 255}, {196, 216, 204, 255}); }

TexturePtr PlayerPictures::DefaultFlag(int size) {
    return Generate(size, [](float, float v) {
        return v < 0.5f ? Color32{210, 214, 222, 255} : Color32{150, 158, 172, 255};
    });
}

TexturePtr PlayerPictures::DefaultCircleFlag(int size) {
    const float s = static_cast<float>(size);
    return Generate(size, [=](float u, float v) {
        const Color32 flag = v < 0.5f ? Color32{210, 214, 222, 255} : Color32{150, 158, 172, 255};
        // Alpha is blended along with the colour, so the corners outside the disc are fully
        // transparent.
        return Mix(Color32{0, 0, 0, 0}, flag, Disc(u * s, v * s, 0.5f * s, 0.5f * s, 0.48f * s));
    });
}

} // namespace Quendra
