/*
 * Draws the 64 by 64 rounded frame on the first call and hands out that same texture on later
 * ones.
 */
#include "frame/assets/picture_placeholder.h"

#include <algorithm>
#include <cmath>

namespace Quendra {

const TexturePtr& PicturePlaceholder::Frame() {
    static const TexturePtr frame = [] {
        constexpr int kSize = 64;
        constexpr float kCorner = 10, kBorder = 3, kInset = 2;
        TexturePtr t = Texture::Create(kSize, kSize, Color32{0, 0, 0, 0});
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Distance inside the rounded square's edge (negative outside).
                const float px = x + 0.5f, py = y + 0.5f;
                // Clamping to 12..52 finds the nearest point of an inner square, so one distance
                // serves edges and corners alike. Pixel (2, 32) is 9.5 away, leaving 0.5 inside:
                // border. Pixel (0, 0) is about 16.3 away and stays transparent.
                const float cx = std::clamp(px, kInset + kCorner, kSize - kInset - kCorner);
                const float cy = std::clamp(py, kInset + kCorner, kSize - kInset - kCorner);
                const float inside = kCorner - std::hypot(px - cx, py - cy);
                if (inside < 0) continue;
                t->SetPixel(x, y, inside < kBorder ? Color32{120, 134, 156, 255} : Color32{22, 28, 38, 140});
            }
        t->Apply();
        return t;
    }();
    return frame;
}

} // namespace Quendra
