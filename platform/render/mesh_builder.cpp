/*
 * Generates primitive shapes by filling a Geometry with vertices, normals, UVs and indices, then
 * turning it into a Mesh. The generators may list a triangle's corners in either direction,
 * because Build finishes with OrientTriangles, which settles the winding from the normals. Correct
 * normals are therefore what decides which side is drawn. Vertices are duplicated wherever a
 * normal or UV must jump, such as box edges, cap rims and the seam of a round shape.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace Quendra {
namespace {
constexpr float kTau = 6.28318530717959f;

// Collects geometry, then hands it to a Mesh with triangles oriented by their normals.
struct Geometry {
    // v, n and uv run in parallel, one entry per vertex; adding through Add keeps them in step,
    // and tri indexes into them.
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> tri;

    uint32_t Add(Vector3 p, Vector3 normal, Vector2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<uint32_t>(v.size() - 1);
    }
    // Corners must go around the outline, in either direction, since the split runs along the a-c
    // diagonal.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { tri.insert(tri.end(), {a, b, c, a, c, d}); }
    // A flat polygon fan around a centre vertex.
    void Fan(Vector3 centre, const std::vector<Vector3>& rim, Vector3 normal, float uvRadius) {
        // The centre maps to the middle of the texture, and a rim point uvRadius away along +x
        // gets u = 1. Only x and z enter the UVs, so the rim should be horizontal and uvRadius
        // non-zero.
        const uint32_t c = Add(centre, normal, {0.5f, 0.5f});
        const size_t first = v.size();
        for (const Vector3& p : rim) {
            const Vector3 d = p - centre;
            Add(p, normal, {0.5f + d.x / (2 * uvRadius), 0.5f + d.z / (2 * uvRadius)});
        }
        // Makes one triangle fewer than there are rim points, so a closed fan needs its first
        // point repeated at the end: 9 points for 8 segments.
        for (size_t i = 0; i + 1 < rim.size(); ++i)
            tri.insert(tri.end(), {c, static_cast<uint32_t>(first + i), static_cast<uint32_t>(first + i + 1)});
    }
    // The order matters: normals and UVs are resized to the vertex count, triangles are filtered
    // by it, and orienting needs both triangles and normals. The arrays are moved out, so a
    // Geometry builds one mesh.
    MeshPtr Build() {
        auto mesh = Mesh::Create();
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUvs(std::move(uv));
        mesh->SetTriangles(std::move(tri));
        MeshBuilder::OrientTriangles(*mesh);
        return mesh;
    }
};
} // namespace

void MeshBuilder::OrientTriangles(Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        // Works on a copy because the mesh exposes its indices read-only; SetTriangles writes the
        // result back.
        std::vector<uint32_t> tris = mesh.Triangles(s);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3 face = Vector3::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
            // A negative dot product means the face points against its vertex normals, and
            // swapping two corners reverses it. For a 2 by 2 Plane the first triangle's cross
            // product is (0, -4, 0); against the summed normals (0, 3, 0) that gives -12, so it is
            // flipped.
            if (Vector3::Dot(face, n[tris[i]] + n[tris[i + 1]] + n[tris[i + 2]]) < 0)
                std::swap(tris[i + 1], tris[i + 2]);
        }
        mesh.SetTriangles(std::move(tris), s);
    }
}

MeshPtr MeshBuilder::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // Two rings keep the bottom and top bands distinct, as each needs its own triangle pattern
    // below.
    rings = std::max(rings, 2);
    Geometry g;
    for (int i = 0; i <= rings; ++i) {
        const float lat = -kTau / 4 + kTau / 2 * i / rings;
        // The inclusive bound repeats the first column at the seam, with u = 1 instead of 0, so
        // the texture does not run backwards across the last segment. The defaults give 17 rows of
        // 33 vertices.
        for (int j = 0; j <= segments; ++j) {
            const float lon = kTau * j / segments;
            const Vector3 dir{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
            g.Add(dir * radius, dir, {static_cast<float>(j) / segments, static_cast<float>(i) / rings});
        }
    }
    const int row = segments + 1;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            const auto a = static_cast<uint32_t>(i * row + j);
            // Skip the zero-area halves at the poles.
            if (i == 0) g.tri.insert(g.tri.end(), {a, a + row + 1, a + row});
            else if (i == rings - 1) g.tri.insert(g.tri.end(), {a, a + 1, a + row});
            else g.Quad(a, a + 1, a + row + 1, a + row);
        }
    auto mesh = g.Build();
    mesh->Name = "Sphere";
    return mesh;
}

MeshPtr MeshBuilder::Box(Vector3 size) {
    Geometry g;
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            // Cycling the axes gives the two directions that span the face: for Up they are
            // Forward and Right. Both signs share them, so one face of each pair starts out wound
            // backwards until Build turns it.
            const Vector3 n = axes[a] * sign, u = axes[(a + 1) % 3], w = axes[(a + 2) % 3];
            // Picks the half extent along the normal: size (2, 4, 6) and n = Down give the centre
            // (0, -2, 0).
            const Vector3 c = Vector3::Scale(n, h);
            const Vector3 du = Vector3::Scale(u, h), dw = Vector3::Scale(w, h);
            const uint32_t i0 = g.Add(c - du - dw, n, {0, 0});
            const uint32_t i1 = g.Add(c + du - dw, n, {1, 0});
            const uint32_t i2 = g.Add(c + du + dw, n, {1, 1});
            const uint32_t i3 = g.Add(c - du + dw, n, {0, 1});
            g.Quad(i0, i1, i2, i3);
        }
    auto mesh = g.Build();
    mesh->Name = "Box";
    return mesh;
}

MeshPtr MeshBuilder::Cylinder(float r0, float r1, float height, int segments, bool caps) {
    segments = std::max(segments, 3);
    Geometry g;
    const float y0 = -height / 2, y1 = height / 2;
    // The side normal leans by the taper's slope.
    const float slope = height > 0 ? (r0 - r1) / height : 0;
    std::vector<Vector3> bottom, top;
    for (int j = 0; j <= segments; ++j) {
        const float a = kTau * j / segments;
        const Vector3 d{std::sin(a), 0, std::cos(a)};
        const Vector3 n = Vector3{d.x, slope, d.z}.Normalized();
        g.Add(d * r0 + Vector3{0, y0, 0}, n, {static_cast<float>(j) / segments, 0});
        g.Add(d * r1 + Vector3{0, y1, 0}, n, {static_cast<float>(j) / segments, 1});
        // The caps get their own copies of the rim, as they need flat normals where the side has
        // slanted ones.
        bottom.push_back(d * r0 + Vector3{0, y0, 0});
        top.push_back(d * r1 + Vector3{0, y1, 0});
    }
    for (int j = 0; j < segments; ++j) {
        // Bottom and top vertices alternate, so column j starts at 2 * j and the next column is
        // two further on.
        const auto a = static_cast<uint32_t>(2 * j);
        g.Quad(a, a + 2, a + 3, a + 1);
    }
    if (caps) {
        // A zero radius, as at a cone's tip, has no cap to draw and would make Fan divide by zero.
        if (r0 > 0) g.Fan({0, y0, 0}, bottom, Vector3::Down(), r0);
        if (r1 > 0) g.Fan({0, y1, 0}, top, Vector3::Up(), r1);
    }
    auto mesh = g.Build();
    mesh->Name = "Cylinder";
    return mesh;
}

MeshPtr MeshBuilder::Disc(float radius, int segments) {
    segments = std::max(segments, 3);
    Geometry g;
    std::vector<Vector3> rim;
    // The last point repeats the first, which closes the rim for Fan.
    for (int j = 0; j <= segments; ++j) {
        const float a = kTau * j / segments;
        rim.push_back({std::sin(a) * radius, 0, std::cos(a) * radius});
    }
    g.Fan({}, rim, Vector3::Up(), radius);
    auto mesh = g.Build();
    mesh->Name = "Disc";
    return mesh;
}

MeshPtr MeshBuilder::Annulus(float inner, float outer, int segments) {
    segments = std::max(segments, 3);
    Geometry g;
    for (int j = 0; j <= segments; ++j) {
        const float a = kTau * j / segments;
        const Vector3 d{std::sin(a), 0, std::cos(a)};
        const float u = static_cast<float>(j) / segments;
        // Inner and outer vertices alternate as in Cylinder's side, with v going from 0 at the
        // inner edge to 1 at the outer.
        g.Add(d * inner, Vector3::Up(), {u, 0});
        g.Add(d * outer, Vector3::Up(), {u, 1});
    }
    for (int j = 0; j < segments; ++j) {
        const auto a = static_cast<uint32_t>(2 * j);
        g.Quad(a, a + 2, a + 3, a + 1);
    }
    auto mesh = g.Build();
    mesh->Name = "Annulus";
    return mesh;
}

MeshPtr MeshBuilder::Plane(float width, float depth, Vector2 uvScale) {
    Geometry g;
    const float x = width / 2, z = depth / 2;
    const uint32_t a = g.Add({-x, 0, -z}, Vector3::Up(), {0, 0});
    const uint32_t b = g.Add({x, 0, -z}, Vector3::Up(), {uvScale.x, 0});
    const uint32_t c = g.Add({x, 0, z}, Vector3::Up(), {uvScale.x, uvScale.y});
    const uint32_t d = g.Add({-x, 0, z}, Vector3::Up(), {0, uvScale.y});
    g.Quad(a, b, c, d);
    auto mesh = g.Build();
    mesh->Name = "Plane";
    return mesh;
}

MeshPtr MeshBuilder::Extrude(const std::vector<Vector2>& profile, float length) {
    Geometry g;
    // Fewer than three points enclose no area; the caller gets an empty, unnamed mesh, not null.
    if (profile.size() < 3) return g.Build();
    const float z0 = -length / 2, z1 = length / 2;
    float perimeter = 0;
    // The modulo includes the closing edge from the last point back to the first.
    for (size_t i = 0; i < profile.size(); ++i)
        perimeter += (profile[(i + 1) % profile.size()] - profile[i]).Magnitude();
    float along = 0;
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vector2 p = profile[i], q = profile[(i + 1) % profile.size()];
        const Vector2 e = q - p;
        // Counter-clockwise profile: the outward side of an edge is its right-hand perpendicular.
        const Vector3 n = Vector3{e.y, -e.x, 0}.Normalized();
        // u advances by edge length, not by edge count: on a unit square the second edge covers
        // 0.25 to 0.5.
        const float u0 = along / perimeter, u1 = (along + e.Magnitude()) / perimeter;
        along += e.Magnitude();
        const uint32_t a = g.Add({p.x, p.y, z0}, n, {u0, 0});
        const uint32_t b = g.Add({q.x, q.y, z0}, n, {u1, 0});
        const uint32_t c = g.Add({q.x, q.y, z1}, n, {u1, 1});
        const uint32_t d = g.Add({p.x, p.y, z1}, n, {u0, 1});
        g.Quad(a, b, c, d);
    }
    for (float z : {z0, z1}) {
        const Vector3 n{0, 0, z < 0 ? -1.0f : 1.0f};
        const size_t first = g.v.size();
        // Cap UVs are the raw profile coordinates, so they are not confined to 0..1.
        for (const Vector2& p : profile) g.Add({p.x, p.y, z}, n, {p.x, p.y});
        // Fans out from the first profile point, which covers the shape correctly only if it is
        // convex. Four points give (0, 1, 2) and (0, 2, 3).
        for (size_t i = 1; i + 1 < profile.size(); ++i)
            g.tri.insert(g.tri.end(), {static_cast<uint32_t>(first), static_cast<uint32_t>(first + i),
                                       static_cast<uint32_t>(first + i + 1)});
    }
    auto mesh = g.Build();
    mesh->Name = "Extrusion";
    return mesh;
}

} // namespace Quendra
