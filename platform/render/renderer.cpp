/*
 * Holds a renderer's materials and replaces shared ones with private copies on request. The flags
 * in mInstanced run parallel to mMaterials and mark the slots already copied; setting shared
 * materials resets them, and GetMaterials copies the unmarked slots. Enabling and disabling the
 * renderer adds it to RenderScene and takes it out.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_scene.h"

namespace Quendra {

// A copy shares the original's shared materials; its instance materials are copied, not shared.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), mMaterials(other.mMaterials), mInstanced(other.mInstanced) {
    for (size_t i = 0; i < mMaterials.size(); ++i)
        if (mInstanced[i] && mMaterials[i]) mMaterials[i] = mMaterials[i]->Clone();
}

void Renderer::OnEnable() { RenderScene::Add(this); }
void Renderer::OnDisable() { RenderScene::Remove(this); }

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (mMaterials.empty()) mMaterials.resize(1);
    mMaterials[0] = std::move(material);
    mInstanced.assign(mMaterials.size(), false);
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    mMaterials = std::move(materials);
    mInstanced.assign(mMaterials.size(), false);
}

MaterialPtr Renderer::GetMaterial() {
    const auto& all = GetMaterials();
    return all.empty() ? nullptr : all[0];
}

const std::vector<MaterialPtr>& Renderer::GetMaterials() {
    if (mMaterials.empty()) SetSharedMaterial(Material::Create());
    mInstanced.resize(mMaterials.size(), false);
    for (size_t i = 0; i < mMaterials.size(); ++i)
        if (!mInstanced[i]) {
            // The copy takes the shared material's slot, so SharedMaterial returns it too from
            // here on. The flag makes later calls keep it.
            mMaterials[i] = mMaterials[i] ? mMaterials[i]->Clone() : Material::Create();
            mInstanced[i] = true;
        }
    return mMaterials;
}

} // namespace Quendra
