/*
 * Drives material properties over time, either from curves read at a clock per entry or by moving
 * texture offsets at a set speed. Both ways look the material up by index on every update. An
 * entry whose renderer or index is not there is passed over.
 */
#include "table/material_property_animator.h"

#include "platform/engine/time.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Quendra {

namespace {
// The renderer's own material number `index`, or null.
Material* MaterialAt(Renderer* renderer, int index) {
    if (!renderer || index < 0) return nullptr;
    const std::vector<MaterialPtr>& materials = renderer->GetMaterials();
    return index < static_cast<int>(materials.size()) ? materials[static_cast<size_t>(index)].get() : nullptr;
}
} // namespace

void MaterialPropertyAnimator::Awake() {
    CurrentSeconds.clear();
    for (MaterialPropertyAnimatorMeta& meta : PropertyAnimatorMetas) {
        // One clock per entry, at the same index as its meta; entries appended after Awake have
        // none and are not played.
        CurrentSeconds.push_back(0.0f);
        meta.Curve.PreWrapMode = meta.Curve.PostWrapMode = WrapMode::Loop;
    }
}

void MaterialPropertyAnimator::Update() {
    for (size_t i = 0; i < PropertyAnimatorMetas.size() && i < CurrentSeconds.size(); ++i) {
        const MaterialPropertyAnimatorMeta& meta = PropertyAnimatorMetas[i];
        const float v = meta.Curve.Evaluate(CurrentSeconds[i]);
        if (Material* m = MaterialAt(renderer(), meta.materialIndex)) {
            if (meta.Type == MaterialPropertyType::Float) m->SetFloat(meta.property, v);
            else m->SetColor(meta.property, Color{v, v, v, v});
        }
        // Advanced after evaluating, so the first update plays the curve at 0; it also runs while
        // the material is absent.
        CurrentSeconds[i] += Time::DeltaTime();
    }
}

void TextureAnimator::Update() {
    const float dt = Time::DeltaTime();
    for (const TextureAnimatorMeta& meta : TextureAnimatorMetas)
        if (Material* m = MaterialAt(renderer(), meta.materialIndex)) {
            const Vector2 main = m->GetTextureTransform("_MainTex").Offset;
            // SpeedX 0.5 over a 0.02 s frame adds 0.01 to the offset.
            m->SetTextureOffset(propertyName, main + Vector2{meta.SpeedX * dt, meta.SpeedY * dt});
        }
}

} // namespace Quendra
