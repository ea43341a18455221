#pragma once
#include "platform/core/vector3.h"

namespace Quendra {

// A rotation. Euler triples are (pitch about x, yaw about y, roll about z) in degrees, applied as
// roll, then pitch, then yaw, all about fixed world axes (q = yaw * pitch * roll). +z is forward and
// +x right; a positive yaw turns +z towards +x, as Vector3::RotateYDegree does.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that turns +z to `forward` and keeps +y as close to `up` as it can.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Slerp for a rotation that follows `to` frame by frame: within rounding distance it lands on `to`,
    // where Slerp would keep stepping by rounding errors around a target that stands still.
    static Quaternion Approach(Quaternion from, Quaternion to, float t);
    // Normalised linear interpolation, t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Normalize(Quaternion q);

    // The Euler triple (pitch, yaw, roll), each reported in 0..360.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const { return Normalize(*this); }
    bool IsFinite() const;

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Equal when the dot product exceeds 0.999999, as the engine compares rotations.
    bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }
};

} // namespace Quendra
