#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/render/matrix4x4.h"

namespace Quendra {

class Mesh;

// One mesh placed by a matrix, for Mesh::CombineMeshes.
struct CombineInstance {
    std::shared_ptr<const Mesh> Source;
    Matrix4x4 Transform;
    // Which of the source's sub-meshes to take.
    int SubMesh = 0;
};

// Triangle geometry on the CPU: positions, normals, UVs, optional vertex colours and one index list per
// sub-mesh (each drawn with the renderer's material of the same index). The backend uploads it on first
// draw and again after a change. Shared through std::shared_ptr (MeshPtr). Main thread only.
class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    const std::vector<Vector3>& Vertices() const { return mVertices; }
    const std::vector<Vector3>& Normals() const { return mNormals; }
    const std::vector<Vector2>& Uvs() const { return mUvs; }
    const std::vector<Color>& Colors() const { return mColors; }
    // Setting vertices resizes missing normals/UVs to match (zeros) and drops colours of another count.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUvs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    // Indices of one sub-mesh, three per triangle; indices past the vertex count are dropped (whole triangles).
    void SetTriangles(std::vector<uint32_t> triangles, int subMesh = 0);
    const std::vector<uint32_t>& Triangles(int subMesh = 0) const;
    int SubMeshCount() const { return static_cast<int>(mSubMeshes.size()); }
    void SetSubMeshCount(int count);
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return mBounds; }
    // Appends the instances' geometry transformed into this mesh's space; with mergeSubMeshes every
    // instance lands in sub-mesh 0, otherwise each becomes its own sub-mesh.
    void CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes = true);
    void Clear();

    uint64_t Id() const { return mId; }
    uint64_t Version() const { return mVersion; }
    std::string Name;

private:
    void Touch() { ++mVersion; }

    uint64_t mId;
    uint64_t mVersion = 1;
    std::vector<Vector3> mVertices;
    std::vector<Vector3> mNormals;
    std::vector<Vector2> mUvs;
    std::vector<Color> mColors;
    std::vector<std::vector<uint32_t>> mSubMeshes;
    Bounds mBounds;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Quendra
