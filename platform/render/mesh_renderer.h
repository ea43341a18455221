#pragma once
#include "platform/render/renderer.h"

namespace Quendra {

// Draws the mesh of the MeshFilter on its object, each sub-mesh with the material of the same index
// (the last material serves sub-meshes past the end).
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) override;
};

} // namespace Quendra
