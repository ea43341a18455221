#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/render/texture.h"

namespace Quendra {

// How a material's shader computes and blends a pixel.
enum class ShaderKind {
    // Lit by the scene's lights with a specular highlight; opaque unless its queue is transparent.
    Standard,
    // Colour times texture, no lighting.
    Unlit,
    // Unlit, alpha blended, no depth write: sprites in the world, blob shadows, aim lines.
    Transparent,
    // Unlit, added onto what is behind: glows and particles.
    Additive,
};

// Draw order bands: lower draws first; from Transparent up, objects are sorted back to front.
struct RenderQueue {
    static constexpr int Opaque = 2000;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

// A texture slot's scale and offset in UV space.
struct TextureTransform {
    Vector2 Scale{1, 1};
    Vector2 Offset{0, 0};
};

// What a surface looks like: a shader kind and named properties, the way scene materials name them.
// The colour properties "_Color", "_AlbedoColor" and "_TintColor" multiply together into the surface
// colour; the texture slots "_MainTex" and "_Albedo" are read as the main texture; "_Glossiness" (0..1) sets
// the highlight and "_EmissionColor" adds light. Other names are stored and readable (HasProperty is true
// once set or when the shader declares them). Shared (sharedMaterial) through MaterialPtr; copy for an
// instance. Main thread only.
class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Standard);
    static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Standard, Color color = Color::White());
    // A copy with the same properties, for per-renderer instance materials.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    ShaderKind Shader() const { return mShader; }
    void SetShader(ShaderKind shader);

    // The main colour ("_Color").
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }
    TexturePtr GetMainTexture() const;
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

    bool HasProperty(std::string_view name) const;
    // Unset colours read white, floats 0, textures null.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    TexturePtr GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr texture);
    TextureTransform GetTextureTransform(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureScale(std::string_view name, Vector2 scale);
    void EnableKeyword(std::string_view keyword) { mKeywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { mKeywords.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return mKeywords.count(std::string(keyword)) != 0; }

    // The product of the colour properties: what the shader tints with.
    Color SurfaceColor() const;
    // True when blended and sorted back to front: a blending shader, or a queue in the transparent band.
    bool IsTransparent() const;
    int GetRenderQueue() const { return mRenderQueue; }
    void SetRenderQueue(int queue) { mRenderQueue = queue; }
    // Draw both faces (for thin geometry such as decals seen from either side).
    bool DoubleSided = false;
    std::string Name;

private:
    ShaderKind mShader;
    int mRenderQueue;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, TexturePtr, std::less<>> mTextures;
    std::map<std::string, TextureTransform, std::less<>> mTextureTransforms;
    std::set<std::string, std::less<>> mKeywords;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Quendra
