/*
 * Keeps enabled cameras registered with the scene and converts points between world, viewport and
 * screen space. Both directions use the same view and projection matrices, worked out afresh at
 * each call, so a changed field or transform takes effect at once. Screen conversions go through
 * viewport space and differ only by the camera's pixel rectangle.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/render_scene.h"

namespace Quendra {

void Camera::OnEnable() { RenderScene::Add(this); }
void Camera::OnDisable() { RenderScene::Remove(this); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cams = RenderScene::Cameras();
    // Sorts a copy; the stable sort keeps cameras of equal depth in the scene's order, so their
    // drawing order does not flicker.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    return cams;
}

Camera* Camera::Main() {
    const auto& cams = RenderScene::Cameras();
    for (Camera* c : cams)
        if (c->CompareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(TargetTexture ? TargetTexture->Width() : RenderScene::ScreenWidth());
    const float h = static_cast<float>(TargetTexture ? TargetTexture->Height() : RenderScene::ScreenHeight());
    const Rect r = Rect::Intersect(ViewportRect, Rect{0, 0, 1, 1});
    // A rectangle starting at x 0.5 on an 800 pixel wide target starts at pixel 400. The one pixel
    // minimum keeps Aspect and ScreenToViewportPoint from dividing by zero.
    return {r.x * w, r.y * h, std::max(r.width * w, 1.0f), std::max(r.height * h, 1.0f)};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }
float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.width / r.height;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    return Matrix4x4::View(t->Position(), t->Rotation());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (mCustomProjection) return *mCustomProjection;
    // Keeps near above zero and far beyond near, whatever the fields hold, since equal planes
    // would make the projection divide by zero.
    const float n = std::max(NearClipPlane, 1e-4f), f = std::max(FarClipPlane, n + 1e-3f);
    if (Orthographic) {
        const float h = OrthographicSize, w = h * Aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, n, f);
    }
    return Matrix4x4::Perspective(std::clamp(FieldOfView, 1e-3f, 179.0f), Aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = WorldToCameraMatrix().MultiplyPoint3x4(world);
    float w = 1;
    const Vector3 clip = ProjectionMatrix().MultiplyPoint4(eye, w);
    // A point with w near zero has no projection; the zero factor puts it at the viewport's
    // centre, 0.5, instead of at infinity.
    const float iw = std::fabs(w) > 1e-20f ? 1.0f / w : 0.0f;
    // Eye space looks down -z, so the distance in front is -eye.z.
    return {(clip.x * iw + 1) * 0.5f, (clip.y * iw + 1) * 0.5f, -eye.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = PixelRect();
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // Unproject the point on the near and far planes and join them.
    const Matrix4x4 inv = (ProjectionMatrix() * WorldToCameraMatrix()).Inverse();
    const float x = v.x * 2 - 1, y = v.y * 2 - 1;
    const Vector3 a = inv.MultiplyPoint({x, y, -1}), b = inv.MultiplyPoint({x, y, 1});
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    // The point at distance v.z along the ray through the viewport point, measured along the view axis; taken
    // from the ray itself, so a projection set by hand (orthographic on a perspective camera) maps as well.
    const Ray ray = ViewportPointToRay(v);
    const Transform* t = GetTransform();
    const Vector3 forward = t->Forward();
    const float along = Vector3::Dot(ray.direction, forward);
    // A ray running across or against the view axis never reaches the asked depth, so its start is
    // returned.
    if (along <= 1e-6f) return ray.origin;
    // The ray starts on the near plane, so the depth already covered is taken off: on the view
    // axis with near 0.3 and v.z 10, the point moves 9.7 further. Dividing by the forward share
    // lengthens the step for slanted rays.
    return ray.origin + ray.direction * ((v.z - Vector3::Dot(ray.origin - t->Position(), forward)) / along);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

} // namespace Quendra
