/*
 * Builds the blade from two truncated cones merged into a single mesh. Cone writes the cap
 * vertices first, then the side pairs, and its index loops rely on exactly that layout, so the two
 * must change together. RecreateBlade sizes both cones from the scene values and hands the merged
 * mesh to the filter.
 */
#include "table/laser_cue_p_blade_creator.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_filter.h"

namespace Quendra {

MeshPtr LaserCuePBladeCreator::Cone(int sides, float bottom, float top, float height, bool bottomCap, bool topCap) {
    // Fewer than three sides enclose nothing, so smaller, zero and negative requests become three.
    const int n = std::max(3, sides);
    const size_t count = static_cast<size_t>(22 * n + 4);
    std::vector<Vector3> v(count), normals(count);
    std::vector<Vector2> uv(count);
    auto ring = [&](int k) { return Vector2{std::cos(k * twoPI / n), std::sin(k * twoPI / n)}; };
    // Caps: the bottom centre and ring (0 .. n), then the top centre and ring (n + 1 .. 2n + 1).
    v[0] = {0, 0, 0};
    normals[0] = Vector3::Down();
    uv[0] = {0.5f, 0.5f};
    // With 12 sides the bottom cap takes 0 to 12, the top cap 13 to 25, and the sides start at 26.
    const size_t topCentre = static_cast<size_t>(n + 1);
    v[topCentre] = {0, height, 0};
    normals[topCentre] = Vector3::Up();
    uv[topCentre] = {0.5f, 0.5f};
    for (int k = 1; k <= n; ++k) {
        const Vector2 c = ring(k);
        const auto b = static_cast<size_t>(k), t = topCentre + static_cast<size_t>(k);
        v[b] = {c.x * bottom, 0, c.y * bottom};
        v[t] = {c.x * top, height, c.y * top};
        normals[b] = Vector3::Down();
        normals[t] = Vector3::Up();
        uv[b] = uv[t] = {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y};
    }
    // Sides: (top, bottom) pairs round the cone up to the last pair, which closes the seam.
    const size_t firstSide = static_cast<size_t>(2 * n + 2);
    const size_t pairs = (count - firstSide) / 2;
    for (size_t e = 0; e < pairs; ++e) {
        // The seam pair repeats the position of pair 0 but has u = 1, so the last quad's texture
        // runs up to 1 instead of back to 0.
        const bool seam = e + 1 == pairs;
        const Vector2 c = seam ? ring(0) : ring(static_cast<int>(e));
        const size_t i = firstSide + 2 * e;
        v[i] = {c.x * top, height, c.y * top};
        v[i + 1] = {c.x * bottom, 0, c.y * bottom};
        // The sides need vertices of their own: their normals point outwards, while those of the
        // caps point up or down.
        normals[i] = normals[i + 1] = {c.x, 0, c.y};
        const float u = seam ? 1.0f : static_cast<float>(e) / n;
        uv[i] = {u, 1};
        uv[i + 1] = {u, 0};
    }
    std::vector<uint32_t> tris;
    for (uint32_t k = 1; k <= static_cast<uint32_t>(n); ++k) {
        // Wraps the ring: with n = 12, k = 11 gives 12 and k = 12 gives 1.
        const uint32_t next = k % static_cast<uint32_t>(n) + 1;
        if (bottomCap) tris.insert(tris.end(), {0, k, next});
        const auto tc = static_cast<uint32_t>(topCentre);
        // Wound the other way from the bottom cap because it faces the other way.
        if (topCap) tris.insert(tris.end(), {tc, tc + next, tc + k});
    }
    // One turn of side quads, the last joined to the seam pair.
    for (uint32_t e = 0; e < static_cast<uint32_t>(n); ++e) {
        const auto a = static_cast<uint32_t>(firstSide) + 2 * e;
        const uint32_t b = e + 1 == static_cast<uint32_t>(n) ? static_cast<uint32_t>(count - 2) : a + 2;
        tris.insert(tris.end(), {a, b, a + 1, b, b + 1, a + 1});
    }
    MeshPtr mesh = Mesh::Create();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateBounds();
    return mesh;
}

void LaserCuePBladeCreator::RecreateBlade() {
    Quendra::MeshFilter* filter = MeshFilter.Get();
    if (!filter) return;
    filter->SharedMesh.reset();
    const float bodyHeight = BladeHeight * (1 - BladeTipPercent);
    // The body leaves its top open and the tip its bottom: both have TopRadius there, so the joint
    // needs no caps.
    MeshPtr body = Cone(NumberOfSides, BottomRadius, TopRadius, bodyHeight, true, false);
    body->Name = "LaserCuePMeshBladeBody";
    MeshPtr tip =
        Cone(NumberOfSides, TopRadius, TopRadius * BladeTipRadiusPercent, BladeHeight * BladeTipPercent, false, true);
    tip->Name = "LaserCuePMeshBladeTip";
    MeshPtr blade = Mesh::Create();
    blade->Name = "LaserCuePMesh";
    // By default the body is 0.9 high; the tip, 0.1 high and narrowing from 0.04 to 0.012, is
    // raised by 0.9 to stand on it.
    const CombineInstance parts[] = {
        {body, Matrix4x4::Identity()},
        {tip,
         Matrix4x4::TRS({0, BladeHeight - BladeHeight * BladeTipPercent, 0}, Quaternion::Identity(), Vector3::One())},
    };
    blade->CombineMeshes(parts, true);
    blade->RecalculateBounds();
    filter->SharedMesh = std::move(blade);
}

} // namespace Quendra
