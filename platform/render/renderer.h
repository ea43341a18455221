#pragma once
#include <vector>

#include "platform/core/bounds.h"
#include "platform/engine/behaviour.h"
#include "platform/render/material.h"
#include "platform/render/render_backend.h"

namespace Quendra {

class Camera;

// Base of everything drawn in the 3D pass: an enabled switch, materials by sub-mesh index and world
// bounds for culling. Registered with the render scene while active and enabled. Main thread only.
class Renderer : public Behaviour {
public:
    // The first shared material (null when none).
    MaterialPtr SharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials[0]; }
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& SharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    // This renderer's own copy of the first material, made on first use (so changes stay local).
    MaterialPtr GetMaterial();
    // This renderer's own copies of every material.
    const std::vector<MaterialPtr>& GetMaterials();
    // World-space box for culling.
    virtual Bounds WorldBounds() const = 0;
    // Appends what this renderer draws for `camera`.
    virtual void CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer& other);
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialPtr> mMaterials;
    std::vector<bool> mInstanced;
};

} // namespace Quendra
