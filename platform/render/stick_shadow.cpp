#include "platform/render/stick_shadow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/shadow_material.h"

namespace Quendra {
namespace {
// Soft across the strip and at both ends, opaque along its middle.
const MaterialPtr& ShadowMaterial() {
    static const MaterialPtr m = [] {
        const auto ramp = [](float d, float edge) { return std::clamp(d / edge, 0.0f, 1.0f); };
        MaterialPtr mat = MakeShadowMaterial("StickShadow", [ramp](float u, float v) {
            const float across = ramp(0.5f - std::fabs(v - 0.5f), 0.4f);
            return across * across * ramp(0.5f - std::fabs(u - 0.5f), 0.08f);
        });
        mat->DoubleSided = true;
        return mat;
    }();
    return m;
}

// Lights from near the horizon are capped, as for the round shadows.
Vector3 OnGround(Vector3 p, Vector3 d, float ground) {
    const float down = std::max(-d.y, 0.35f);
    const float t = std::max(p.y - ground, 0.0f) / down;
    return Vector3{p.x + d.x * t, ground, p.z + d.z * t};
}
// The strip's four corners keep their normals, texture coordinates and triangles; only the corners'
// places and shades change from frame to frame.
MeshPtr StripMesh() {
    MeshPtr strip = Mesh::Create();
    strip->SetVertices(std::vector<Vector3>(4));
    strip->SetNormals({Vector3::Up(), Vector3::Up(), Vector3::Up(), Vector3::Up()});
    strip->SetUvs({Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0}, Vector2{1, 1}});
    strip->SetTriangles({0, 1, 3, 0, 3, 2});
    return strip;
}

} // namespace

StickShadow::StickShadow() : mStrip(StripMesh()) { SetSharedMaterial(ShadowMaterial()->Clone()); }

StickShadow::StickShadow(const StickShadow& other)
    : Renderer(other),
      GroundHeight(other.GroundHeight),
      Length(other.Length),
      FrontRadius(other.FrontRadius),
      BackRadius(other.BackRadius),
      Opacity(other.Opacity),
      AreaMin(other.AreaMin),
      AreaMax(other.AreaMax),
      mStrip(StripMesh()) {}

std::optional<StickShadow::Strip> StickShadow::Project(Vector3 front, Vector3 back, Vector3 lightDirection) const {
    const Vector3 d = lightDirection.Normalized();
    const Vector3 a = OnGround(front, d, GroundHeight), b = OnGround(back, d, GroundHeight);
    // Cut the ground segment a..b to the area (Liang-Barsky on x and z).
    float s0 = 0.0f, s1 = 1.0f;
    const float delta[2] = {b.x - a.x, b.z - a.z};
    const float start[2] = {a.x, a.z};
    const float lo[2] = {AreaMin.x, AreaMin.y}, hi[2] = {AreaMax.x, AreaMax.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(delta[axis]) < 1e-9f) {
            if (start[axis] < lo[axis] || start[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - start[axis]) / delta[axis], t1 = (hi[axis] - start[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        s0 = std::max(s0, t0);
        s1 = std::min(s1, t1);
        if (s0 > s1) return std::nullopt;
    }
    const auto end = [&](float s) {
        const float radius = FrontRadius + (BackRadius - FrontRadius) * s;
        // Height of the object's underside above the ground.
        const float height = std::max(front.y + (back.y - front.y) * s - radius - GroundHeight, 0.0f);
        return End{a + (b - a) * s, 2.0f * radius * (1.0f + height * 0.6f),
                   std::clamp(Opacity / (1.0f + height * 1.5f), 0.0f, 1.0f)};
    };
    return Strip{end(s0), end(s1)};
}

Bounds StickShadow::WorldBounds() const {
    const Transform* t = GetTransform();
    Bounds b(t->Position(), Vector3::Zero());
    b.Encapsulate(t->Position() - t->Forward() * Length);
    b.Expand(Length);
    return b;
}

void StickShadow::CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) {
    const Light* sun = Light::MainDirectional();
    const Vector3 dir = sun && sun->CastsBlobShadows ? sun->GetTransform()->Forward() : Vector3::Down();
    const Transform* t = GetTransform();
    const auto strip = Project(t->Position(), t->Position() - t->Forward() * Length, dir);
    if (!strip) return;
    Vector3 along = strip->Back.Point - strip->Front.Point;
    along.y = 0.0f;
    // Seen from straight above the cue's direction gives the strip's direction; a cue pointing straight
    // down casts a spot.
    if (along.SqrMagnitude() < 1e-10f) along = Vector3{t->Forward().x, 0, t->Forward().z};
    if (along.SqrMagnitude() < 1e-10f) along = Vector3::Forward();
    const Vector3 side = Vector3::Cross(Vector3::Up(), along.Normalized()).Normalized();
    // Lift a hair above the ground to avoid depth fighting with the cloth.
    const Vector3 lift{0, 0.0006f, 0};
    const End& f = strip->Front;
    const End& k = strip->Back;
    mStrip->SetVertices({f.Point + lift - side * (f.Width / 2), f.Point + lift + side * (f.Width / 2),
                         k.Point + lift - side * (k.Width / 2), k.Point + lift + side * (k.Width / 2)});
    const Color fc(1, 1, 1, f.Alpha), kc(1, 1, 1, k.Alpha);
    mStrip->SetColors({fc, fc, kc, kc});
    const Vector3 middle = (f.Point + k.Point) * 0.5f;
    out.push_back({mStrip.get(), 0, GetMaterial().get(), Matrix4x4::Identity(),
                   Vector3::Distance(camera.GetTransform()->Position(), middle)});
}

} // namespace Quendra
