/*
 * Turns an object's mesh, materials and transform into draw items for a camera, one per drawable
 * sub-mesh. World bounds and draws use the same model matrix, so the sort distance agrees with
 * where the mesh appears.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"

namespace Quendra {
namespace {
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    // Starts from a transformed corner, so the origin is not pulled into the box.
    Bounds out = Bounds::FromMinMax(m.MultiplyPoint3x4(local.Min()), m.MultiplyPoint3x4(local.Min()));
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose max or min per axis: i = 5 takes max x, min y, max z.
        const Vector3 c{i & 1 ? local.Max().x : local.Min().x, i & 2 ? local.Max().y : local.Min().y,
                        i & 4 ? local.Max().z : local.Min().z};
        out.Encapsulate(m.MultiplyPoint3x4(c));
    }
    return out;
}
Matrix4x4 ModelOf(const Transform* t) { return Matrix4x4::TRS(t->Position(), t->Rotation(), t->LossyScale()); }
} // namespace

Bounds MeshRenderer::WorldBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Without a mesh the bounds shrink to a point at the object's position.
    if (!filter || !filter->SharedMesh) return Bounds(GetTransform()->Position(), Vector3::Zero());
    return TransformBounds(filter->SharedMesh->GetBounds(), ModelOf(GetTransform()));
}

void MeshRenderer::CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const auto& materials = SharedMaterials();
    if (!filter || !filter->SharedMesh || materials.empty()) return;
    const Mesh& mesh = *filter->SharedMesh;
    const Matrix4x4 model = ModelOf(GetTransform());
    // Measured to the centre of the bounds, not the pivot, and shared by all sub-meshes.
    const float distance = Vector3::Distance(camera.GetTransform()->Position(), WorldBounds().center);
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        // Extra sub-meshes reuse the last material: two materials on four sub-meshes give 0, 1, 1,
        // 1. The empty check above keeps size() - 1 from wrapping.
        const Material* m = materials[std::min(static_cast<size_t>(s), materials.size() - 1)].get();
        if (m && !mesh.Triangles(s).empty()) out.push_back({&mesh, s, m, model, distance});
    }
}

} // namespace Quendra
