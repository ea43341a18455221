#pragma once
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Quendra {

// A soft round shadow on a horizontal ground plane under its object (a ball), pushed away from the main
// directional light. Switch it off with the enabled flag.
class BlobShadow : public Renderer {
public:
    BlobShadow();
    // Height of the surface the shadow lies on, in world units.
    float GroundHeight = 0.0f;
    // Radius of the object casting it.
    float Radius = 0.03f;
    float Opacity = 0.6f;

    Bounds WorldBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) override;
    // Where the shadow's centre falls for a light travelling along `lightDirection`.
    Vector3 ShadowCentre(Vector3 lightDirection) const;
};

} // namespace Quendra
