#pragma once
#include <vector>

#include "platform/core/vector2.h"
#include "platform/render/mesh.h"

namespace Quendra {

// Procedural meshes. Each is centred on the origin with y up, has outward normals, UVs, and triangles
// wound as front faces (clockwise seen from outside).
class MeshBuilder {
public:
    // A UV sphere: u runs once around the y axis from +z towards +x, v from the bottom pole (0) to the top (1).
    static MeshPtr Sphere(float radius, int longitudeSegments = 32, int latitudeRings = 16);
    // A box of the given full size; each face maps the whole 0..1 UV square.
    static MeshPtr Box(Vector3 size);
    // A (possibly tapered) cylinder along y from -height/2 (bottomRadius) to +height/2 (topRadius).
    static MeshPtr Cylinder(float bottomRadius, float topRadius, float height, int segments = 24, bool caps = true);
    // A flat disc facing +y; UVs map the unit square onto its bounding square.
    static MeshPtr Disc(float radius, int segments = 24);
    // A flat ring between two radii facing +y.
    static MeshPtr Annulus(float innerRadius, float outerRadius, int segments = 24);
    // A plane facing +y; UVs run 0..uvScale across it.
    static MeshPtr Plane(float width, float depth, Vector2 uvScale = {1, 1});
    // A convex profile in the x-y plane (counter-clockwise with x right, y up) swept along z over `length`,
    // centred, with end caps: cushions, rails and cue parts.
    static MeshPtr Extrude(const std::vector<Vector2>& profile, float length);
    // Rewinds every triangle so its front side faces the way its vertex normals point.
    static void OrientTriangles(Mesh& mesh);
};

} // namespace Quendra
