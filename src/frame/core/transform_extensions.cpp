/*
 * Rotates vectors about one axis, writes vectors and quaternions as text and changes single world
 * coordinates of a transform. Both text forms go through JoinShortest and the three setters
 * through SetWorldCoordinate, so the separator and the handling of null are each decided in one
 * place.
 */
#include "frame/core/transform_extensions.h"

#include "platform/core/number_format.h"
#include "platform/engine/transform.h"

#include <cmath>

namespace Quendra {
namespace {
std::string JoinShortest(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) {
        if (!out.empty()) out += ", ";
        out += NumberFormat::Shortest(v);
    }
    return out;
}

void SetWorldCoordinate(Transform* transform, int axis, float value) {
    // A null transform is ignored, which makes SetX, SetY and SetZ callable without a test.
    if (transform == nullptr) return;
    Vector3 p = transform->Position();
    p[axis] = value;
    transform->SetPosition(p);
}
} // namespace

// A positive angle turns y towards z: (0, 1, 0) by a quarter turn gives about (0, 0, 1).
Vector3 TransformExtensions::RotateXRadian(Vector3 v, float radians) {
    const float s = std::sin(radians), c = std::cos(radians);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

// A positive angle turns z towards x: (0, 0, 1) by a quarter turn gives about (1, 0, 0).
Vector3 TransformExtensions::RotateYRadian(Vector3 v, float radians) {
    const float s = std::sin(radians), c = std::cos(radians);
    return {c * v.x + s * v.z, v.y, c * v.z - s * v.x};
}

// A positive angle turns x towards y.
Vector3 TransformExtensions::RotateZRadian(Vector3 v, float radians) {
    const float s = std::sin(radians), c = std::cos(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

std::string TransformExtensions::ToLongString(Vector3 v) { return JoinShortest({v.x, v.y, v.z}); }
std::string TransformExtensions::ToLongString(Quaternion q) { return JoinShortest({q.x, q.y, q.z, q.w}); }

void TransformExtensions::SetX(Transform* transform, float x) { SetWorldCoordinate(transform, 0, x); }
void TransformExtensions::SetY(Transform* transform, float y) { SetWorldCoordinate(transform, 1, y); }
void TransformExtensions::SetZ(Transform* transform, float z) { SetWorldCoordinate(transform, 2, z); }

} // namespace Quendra
