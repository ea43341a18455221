/*
 * Stores colours, floats, textures and texture transforms in maps keyed by property name, beside a
 * shader kind and a render queue. Setters take any name, declared by the shader or not, and
 * getters return a default for a name that was never set. GetMainTexture and SurfaceColor bring
 * alternative property names together into one result.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <array>

namespace Quendra {
namespace {
// The properties each shader kind declares, so HasProperty answers as a scene material would.
bool Declares(ShaderKind shader, std::string_view name) {
    static constexpr std::array<std::string_view, 7> kStandard = {
        "_Color", "_MainTex", "_Glossiness", "_Metallic", "_EmissionColor", "_BumpMap", "_AlbedoColor"};
    static constexpr std::array<std::string_view, 3> kUnlit = {"_Color", "_MainTex", "_TintColor"};
    // Kinds other than Standard all share the kUnlit list.
    if (shader == ShaderKind::Standard) return std::find(kStandard.begin(), kStandard.end(), name) != kStandard.end();
    return std::find(kUnlit.begin(), kUnlit.end(), name) != kUnlit.end();
}
int DefaultQueue(ShaderKind shader) {
    return shader == ShaderKind::Transparent || shader == ShaderKind::Additive ? RenderQueue::Transparent
                                                                               : RenderQueue::Opaque;
}
} // namespace

Material::Material(ShaderKind shader) : mShader(shader), mRenderQueue(DefaultQueue(shader)) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, Color color) {
    auto m = std::make_shared<Material>(shader);
    m->SetMainColor(color);
    return m;
}

// Stored properties survive the change, but the queue returns to the new kind's default, so a
// different queue has to be set afterwards.
void Material::SetShader(ShaderKind shader) {
    mShader = shader;
    mRenderQueue = DefaultQueue(shader);
}

// A null texture stored under "_MainTex" counts as missing, so "_Albedo" is tried next.
TexturePtr Material::GetMainTexture() const {
    if (TexturePtr t = GetTexture("_MainTex")) return t;
    return GetTexture("_Albedo");
}

// A value set under an undeclared name counts too, but a texture offset or scale alone does not.
bool Material::HasProperty(std::string_view name) const {
    return Declares(mShader, name) || mColors.find(name) != mColors.end() || mFloats.find(name) != mFloats.end() ||
           mTextures.find(name) != mTextures.end();
}

Color Material::GetColor(std::string_view name) const {
    auto it = mColors.find(name);
    return it != mColors.end() ? it->second : Color::White();
}

void Material::SetColor(std::string_view name, Color c) { mColors.insert_or_assign(std::string(name), c); }

float Material::GetFloat(std::string_view name) const {
    auto it = mFloats.find(name);
    return it != mFloats.end() ? it->second : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) { mFloats.insert_or_assign(std::string(name), value); }

TexturePtr Material::GetTexture(std::string_view name) const {
    auto it = mTextures.find(name);
    return it != mTextures.end() ? it->second : nullptr;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    mTextures.insert_or_assign(std::string(name), std::move(texture));
}

TextureTransform Material::GetTextureTransform(std::string_view name) const {
    auto it = mTextureTransforms.find(name);
    return it != mTextureTransforms.end() ? it->second : TextureTransform{};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    // Starts from the current transform so that the scale is kept; a name without one starts from
    // the defaults.
    TextureTransform t = GetTextureTransform(name);
    t.Offset = offset;
    mTextureTransforms.insert_or_assign(std::string(name), t);
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    TextureTransform t = GetTextureTransform(name);
    t.Scale = scale;
    mTextureTransforms.insert_or_assign(std::string(name), t);
}

// Multiplies the tints that are set: red 0.5 in "_Color" and 0.5 in "_TintColor" give 0.25. An
// unset "_Color" reads as white and leaves the others unchanged.
Color Material::SurfaceColor() const {
    Color c = GetColor("_Color");
    for (const char* name : {"_AlbedoColor", "_TintColor"})
        if (auto it = mColors.find(std::string_view(name)); it != mColors.end()) c = c * it->second;
    return c;
}

// Either test is enough: a Standard material moved to the transparent queue counts, and so does an
// Additive one placed in a lower queue.
bool Material::IsTransparent() const {
    return mRenderQueue >= RenderQueue::Transparent || mShader == ShaderKind::Transparent ||
           mShader == ShaderKind::Additive;
}

} // namespace Quendra
