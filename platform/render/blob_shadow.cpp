#include "platform/render/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/shadow_material.h"

namespace Quendra {
namespace {
// A radial falloff: opaque in the middle, clear at the rim.
const MaterialPtr& ShadowMaterial() {
    static const MaterialPtr m = MakeShadowMaterial("BlobShadow", [](float u, float v) {
        const float dx = u * 2 - 1, dy = v * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = std::clamp(1.0f - (d - 0.45f) / 0.55f, 0.0f, 1.0f);
        return a * a;
    });
    return m;
}
const MeshPtr& UnitQuad() {
    static const MeshPtr q = MeshBuilder::Plane(1, 1);
    return q;
}
} // namespace

BlobShadow::BlobShadow() { SetSharedMaterial(ShadowMaterial()->Clone()); }

Vector3 BlobShadow::ShadowCentre(Vector3 lightDirection) const {
    const Vector3 p = GetTransform()->Position();
    const Vector3 d = lightDirection.Normalized();
    // Follow the light from the ball's centre down to the ground; lights from near the horizon are capped.
    const float down = std::max(-d.y, 0.35f);
    const float t = (p.y - GroundHeight) / down;
    return Vector3{p.x + d.x * t, GroundHeight, p.z + d.z * t};
}

Bounds BlobShadow::WorldBounds() const { return Bounds(GetTransform()->Position(), Vector3::One() * (Radius * 8)); }

void BlobShadow::CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) {
    const Light* sun = Light::MainDirectional();
    const Vector3 dir = sun && sun->CastsBlobShadows ? sun->GetTransform()->Forward() : Vector3::Down();
    // Lift a hair above the ground to avoid depth fighting with the cloth.
    const Vector3 centre = ShadowCentre(dir) + Vector3{0, 0.0005f, 0};
    const float height = GetTransform()->Position().y - GroundHeight;
    // The shadow widens and fades as the object rises.
    const float size = Radius * 2.6f * (1.0f + std::max(height - Radius, 0.0f) * 4.0f);
    Material* m = GetMaterial().get();
    m->SetMainColor(Color(1, 1, 1, std::clamp(Opacity / (1.0f + std::max(height - Radius, 0.0f) * 20.0f), 0.0f, 1.0f)));
    out.push_back({UnitQuad().get(), 0, m, Matrix4x4::TRS(centre, Quaternion::Identity(), {size, 1, size}),
                   Vector3::Distance(camera.GetTransform()->Position(), centre)});
}

} // namespace Quendra
