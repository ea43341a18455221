/*
 * Bakes a coverage function into a 64x64 black texture whose alpha holds the result, then wraps
 * that texture in a transparent material.
 */
#include "platform/render/shadow_material.h"

#include <algorithm>

#include "platform/render/texture.h"

namespace Quendra {

MaterialPtr MakeShadowMaterial(const char* name, const std::function<float(float u, float v)>& coverage) {
    constexpr int kSize = 64;
    auto tex = Texture::Create(kSize, kSize, Color32{0, 0, 0, 0});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampling at texel centres keeps u and v within 0.0078..0.9922. The clamp keeps the
            // cast below in range, where 0.5 truncates to alpha 127.
            const float a = std::clamp(coverage((x + 0.5f) / kSize, (y + 0.5f) / kSize), 0.0f, 1.0f);
            tex->SetPixel(x, y, Color32{0, 0, 0, static_cast<uint8_t>(a * 255)});
        }
    tex->WrapMode = TextureWrapMode::Clamp;
    tex->Name = name;
    auto mat = Material::Create(ShaderKind::Transparent);
    mat->SetMainTexture(tex);
    mat->SetRenderQueue(RenderQueue::Transparent - 10);
    mat->Name = name;
    return mat;
}

} // namespace Quendra
