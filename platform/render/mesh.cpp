/*
 * Stores and edits triangle geometry while keeping its arrays consistent: normals and UVs match
 * the vertex count, and colours either match it or are empty. Content setters end by raising the
 * version, which together with the id tells a changed mesh from an unchanged one. Set vertices
 * first, because the other setters size or filter their input against the current vertex count.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <atomic>

#include "platform/render/gpu_release_queue.h"

namespace Quendra {
namespace {
// Starts at 1, so 0 is not handed out as a first id.
std::atomic<uint64_t> gNextMeshId{1};
// Lives at namespace scope because Triangles returns a reference to it for an index out of range.
const std::vector<uint32_t> kNoTriangles;
} // namespace

Mesh::Mesh() : mId(gNextMeshId++), mSubMeshes(1) {}

// A copy takes its own id, since the destructor releases by id and a shared one would release the
// other mesh's GPU data too. Its version restarts at 1.
Mesh::Mesh(const Mesh& o)
    : Name(o.Name),
      mId(gNextMeshId++),
      mVertices(o.mVertices),
      mNormals(o.mNormals),
      mUvs(o.mUvs),
      mColors(o.mColors),
      mSubMeshes(o.mSubMeshes),
      mBounds(o.mBounds) {}

Mesh::~Mesh() { GpuReleaseQueue::ReleaseMesh(mId); }

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    mVertices = std::move(vertices);
    mNormals.resize(mVertices.size());
    mUvs.resize(mVertices.size());
    if (mColors.size() != mVertices.size()) mColors.clear();
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals.resize(mVertices.size());
    mNormals = std::move(normals);
    Touch();
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    uvs.resize(mVertices.size());
    mUvs = std::move(uvs);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (colors.size() != mVertices.size()) colors.clear();
    mColors = std::move(colors);
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh must remain because CombineMeshes writes to mSubMeshes[0]. Shrinking
    // discards the index lists at the end.
    mSubMeshes.resize(static_cast<size_t>(std::clamp(count, 1, 64)));
    Touch();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= 64) return;
    if (subMesh >= SubMeshCount()) SetSubMeshCount(subMesh + 1);
    std::vector<uint32_t> kept;
    kept.reserve(triangles.size());
    const auto n = static_cast<uint32_t>(mVertices.size());
    // Leftover indices that do not fill a triangle are ignored. With 4 vertices, {0, 1, 2, 2, 3,
    // 4} keeps just the first triangle, as 4 is out of range.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        if (triangles[i] < n && triangles[i + 1] < n && triangles[i + 2] < n)
            kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    mSubMeshes[static_cast<size_t>(subMesh)] = std::move(kept);
    Touch();
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
    return subMesh >= 0 && subMesh < SubMeshCount() ? mSubMeshes[static_cast<size_t>(subMesh)] : kNoTriangles;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(mVertices.size());
    for (const auto& tris : mSubMeshes)
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3 a = mVertices[tris[i]], b = mVertices[tris[i + 1]], c = mVertices[tris[i + 2]];
            // Front faces are clockwise seen from outside in our left-handed space: (b - a) x (c - a) points out.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            // The cross product is left unnormalised: its length is twice the triangle's area,
            // which gives larger triangles more weight. Sums run across all sub-meshes before
            // normalising, so a vertex they share is smoothed over both.
            for (int k = 0; k < 3; ++k) normals[tris[i + k]] += n;
        }
    for (Vector3& n : normals) n = n.Normalized();
    mNormals = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (mVertices.empty()) {
        mBounds = Bounds();
        return;
    }
    // Starts from a real vertex, not zero, so the box does not stretch to the origin: x values 5
    // and 7 give 5..7.
    Vector3 lo = mVertices[0], hi = mVertices[0];
    for (const Vector3& v : mVertices) lo = Vector3::Min(lo, v), hi = Vector3::Max(hi, v);
    mBounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes) {
    for (const CombineInstance& inst : instances) {
        if (!inst.Source) continue;
        const Mesh& src = *inst.Source;
        const auto base = static_cast<uint32_t>(mVertices.size());
        // Colours survive only while both sides have them for each vertex; an empty target
        // qualifies since 0 equals 0. Once an uncoloured source adds vertices, later coloured
        // sources no longer match the count.
        const bool keepColors = !src.mColors.empty() && (mColors.size() == mVertices.size());
        if (!keepColors) mColors.clear();
        // Normals go through the inverse transpose so non-uniform scale keeps them perpendicular.
        const Matrix4x4 normalMatrix = inst.Transform.Inverse().Transposed();
        for (size_t i = 0; i < src.mVertices.size(); ++i) {
            mVertices.push_back(inst.Transform.MultiplyPoint3x4(src.mVertices[i]));
            mNormals.push_back(normalMatrix.MultiplyVector(src.mNormals[i]).Normalized());
            mUvs.push_back(src.mUvs[i]);
            if (keepColors) mColors.push_back(src.mColors[i]);
        }
        std::vector<uint32_t>* target = nullptr;
        if (mergeSubMeshes) {
            target = &mSubMeshes[0];
        } else {
            // A lone empty sub-mesh is filled instead of skipped, so two instances with triangles
            // added to a new mesh give two sub-meshes, not three.
            if (!(mSubMeshes.size() == 1 && mSubMeshes[0].empty())) mSubMeshes.emplace_back();
            target = &mSubMeshes.back();
        }
        // Source indices count from the source's first vertex; with 4 vertices already present,
        // index 2 becomes 6.
        for (uint32_t idx : src.Triangles(inst.SubMesh)) target->push_back(base + idx);
    }
    RecalculateBounds();
    Touch();
}

void Mesh::Clear() {
    mVertices.clear();
    mNormals.clear();
    mUvs.clear();
    mColors.clear();
    // One empty sub-mesh is kept, as in a new mesh; id and name also stay.
    mSubMeshes.assign(1, {});
    mBounds = Bounds();
    Touch();
}

} // namespace Quendra
