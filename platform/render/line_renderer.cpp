/*
 * Turns a list of points into a strip of triangles that faces the camera. The strip is rebuilt on
 * each CollectDraws call, because its sideways direction depends on where the eye is. WorldPoints
 * converts the points first, so strip and bounds are both in world space and the draw item carries
 * an identity matrix. That item holds plain pointers to the strip and the material, so both must
 * outlive its use.
 */
#include "platform/render/line_renderer.h"

#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace Quendra {
namespace {
// Built on first use and shared by the lines that have no material, so a change to it shows on all
// of them.
const MaterialPtr& DefaultLineMaterial() {
    static const MaterialPtr m = [] {
        auto mat = Material::Create(ShaderKind::Transparent);
        mat->DoubleSided = true;
        mat->Name = "Default-Line";
        return mat;
    }();
    return m;
}
} // namespace

LineRenderer::LineRenderer() : mPositions(2), mStrip(Mesh::Create()) {}
// The copy gets a strip of its own; with a shared one, each line's CollectDraws would overwrite
// the other's vertices.
LineRenderer::LineRenderer(const LineRenderer& other)
    : Renderer(other),
      UseWorldSpace(other.UseWorldSpace),
      StartWidth(other.StartWidth),
      EndWidth(other.EndWidth),
      WidthMultiplier(other.WidthMultiplier),
      StartColor(other.StartColor),
      EndColor(other.EndColor),
      mPositions(other.mPositions),
      mStrip(Mesh::Create()) {}

void LineRenderer::SetPositionCount(int count) { mPositions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount()) mPositions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? mPositions[static_cast<size_t>(index)] : Vector3::Zero();
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (UseWorldSpace) return mPositions;
    std::vector<Vector3> out;
    out.reserve(mPositions.size());
    for (const Vector3& p : mPositions) out.push_back(GetTransform()->TransformPoint(p));
    return out;
}

Bounds LineRenderer::WorldBounds() const {
    const std::vector<Vector3> pts = WorldPoints();
    if (pts.empty()) return Bounds(GetTransform()->Position(), Vector3::Zero());
    Bounds b(pts[0], Vector3::Zero());
    for (const Vector3& p : pts) b.Encapsulate(p);
    // The points only give the centre line, so the box grows by the wider end.
    b.Expand(std::max(StartWidth, EndWidth) * WidthMultiplier);
    return b;
}

void LineRenderer::CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) {
    const std::vector<Vector3> pts = WorldPoints();
    if (pts.size() < 2) return;
    const Vector3 eye = camera.GetTransform()->Position();
    std::vector<Vector3> verts;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> tris;
    const float last = static_cast<float>(pts.size() - 1);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Runs from the previous point to the next, which smooths the joints; the first and last
        // points use their single segment.
        const Vector3 dir = (pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0]).Normalized();
        const Vector3 toEye = (eye - pts[i]).Normalized();
        // Across the line and facing the camera.
        Vector3 side = Vector3::Cross(dir, toEye).Normalized();
        // A segment aimed straight at the eye has no sideways direction and leaves a near-zero
        // vector instead of a unit one, so world up stands in for the eye direction.
        if (side.SqrMagnitude() < 0.5f) side = Vector3::Cross(dir, Vector3::Up()).Normalized();
        const float t = static_cast<float>(i) / last;
        // Widths 0.1 to 0.3 with multiplier 1 give 0.1 to each side at t = 0.5.
        const float half = 0.5f * WidthMultiplier * (StartWidth + (EndWidth - StartWidth) * t);
        const Color c = Color::Lerp(StartColor, EndColor, t);
        verts.push_back(pts[i] - side * half);
        verts.push_back(pts[i] + side * half);
        normals.insert(normals.end(), {toEye, toEye});
        uvs.insert(uvs.end(), {Vector2{t, 0}, Vector2{t, 1}});
        colors.insert(colors.end(), {c, c});
        if (i + 1 < pts.size()) {
            // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 2, 3, 5 and 2, 5,
            // 4; the last point has no next pair to join.
            const auto a = static_cast<uint32_t>(2 * i);
            tris.insert(tris.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    mStrip->SetVertices(std::move(verts));
    mStrip->SetNormals(std::move(normals));
    mStrip->SetUvs(std::move(uvs));
    mStrip->SetColors(std::move(colors));
    mStrip->SetTriangles(std::move(tris));
    const Material* m = SharedMaterial() ? SharedMaterial().get() : DefaultLineMaterial().get();
    out.push_back({mStrip.get(), 0, m, Matrix4x4::Identity(), Vector3::Distance(eye, WorldBounds().center)});
}

} // namespace Quendra
