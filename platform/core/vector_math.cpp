/*
 * Angle, rotation and interpolation maths for vectors and quaternions. Angles come in and go out
 * in degrees and are turned into radians only around the trigonometry. Since q and -q are the same
 * rotation, the interpolating methods negate one end when the dot product is negative, so that
 * they take the shorter way round. Slerp, Approach and RotateTowards all end in SlerpUnclamped,
 * while the building methods return unit quaternions. Small thresholds catch inputs without a
 * usable direction before anything is divided by their length.
 */
#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"

#include <algorithm>
#include <cmath>

namespace Quendra {
namespace {
constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
float Repeat360(float a) {
    // fmod keeps the sign of a, so -30 stays -30 and becomes 330. A tiny negative such as -1e-9
    // rounds to exactly 360 when 360 is added, and the last line folds that to 0 to keep the range
    // half-open.
    float r = std::fmod(a, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}
} // namespace

float Vector2::Angle(Vector2 a, Vector2 b) {
    const float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp.
    return std::acos(std::clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float Vector2::SignedAngle(Vector2 a, Vector2 b) {
    // Positive from +X towards +Y: (1,0) to (0,-1) gives -90. A zero cross product counts as
    // positive, so opposite vectors usually give +180.
    const float sign = (a.x * b.y - a.y * b.x) >= 0.0f ? 1.0f : -1.0f;
    return Angle(a, b) * sign;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float dist = d.Magnitude();
    // Returning target itself lands exactly on it and prevents overshoot. The second test keeps a
    // zero distance out of the division below when maxDelta is negative.
    if (dist <= maxDelta || dist < 1e-12f) return target;
    return current + d / dist * maxDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(std::clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // Only the sign of the dot product is used, so axis need not have unit length; an axis at
    // right angles to the turn leaves the angle positive.
    const float s = Dot(axis, Cross(from, to));
    return s < 0.0f ? -angle : angle;
}

Vector3 Vector3::RotateYDegree(Vector3 v, float degrees) {
    const float a = degrees * kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    // A positive angle turns +Z towards +X: (0,0,1) by 90 degrees gives (1,0,0).
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // An axis still without length after normalising gives no direction to turn about, and the
    // parts below would not form a unit quaternion.
    if (n.SqrMagnitude() < 1e-12f) return Identity();
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    const Quaternion qx = AngleAxis(pitch, Vector3::Right());
    const Quaternion qy = AngleAxis(yaw, Vector3::Up());
    const Quaternion qz = AngleAxis(roll, Vector3::Forward());
    // The rightmost factor acts on a vector first: roll, then pitch, then yaw. EulerAngles undoes
    // this same order, so change both together.
    return qy * qx * qz;
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    const Vector3 q{x, y, z};
    // This short form holds only for a unit quaternion; another length would distort the vector as
    // well as turn it.
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float m = std::sqrt(Dot(q, q));
    if (m < 1e-12f) return Identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

bool Quaternion::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The absolute dot product makes q and -q equal, so the result lies in 0..180. Beyond the
    // threshold the angle reads as 0, which covers differences up to about 0.16 degrees.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosom = Dot(a, b);
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // For nearly equal rotations sinom approaches 0 and the division loses precision, so plain
    // linear weights are used and Normalize restores the length. Below the threshold omega lies
    // between about 1.8 and 90 degrees, where sinom is well above 0.
    if (cosom > 0.9995f) {
        s0 = 1.0f - t;
        s1 = t;
    } else {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    return Normalize({a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Quaternion::Approach(Quaternion from, Quaternion to, float t) {
    // With the sign applied, a value that has arrived near -to counts as landed too, and to is
    // then returned exactly as given. Angle could not make this test, as it already reads 0 at far
    // larger differences.
    const float sign = Dot(from, to) < 0.0f ? -1.0f : 1.0f;
    const float apart = std::max({std::fabs(from.x - sign * to.x), std::fabs(from.y - sign * to.y),
                                  std::fabs(from.z - sign * to.z), std::fabs(from.w - sign * to.w)});
    // A few units in the last place of a unit quaternion's parts: some 1e-4 degrees.
    constexpr float kLanded = 1e-6f;
    return apart < kLanded ? to : Slerp(from, to, t);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    // Blending the parts in a straight line and normalising follows the same arc as Slerp, but the
    // turning speed varies along it.
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < 1e-6f) return to;
    // The share of the remaining angle to cover: 90 degrees left and a limit of 30 give t = 1/3.
    // The cap at 1 stops it at the target. Because Angle reads 0 when the two are very close, the
    // last small step goes straight to the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 f = from.Normalized(), t = to.Normalized();
    const float d = Vector3::Dot(f, t);
    if (d > 0.999999f) return Identity();
    if (d < -0.999999f) {
        // For opposite vectors the cross product vanishes and gives no axis, so any perpendicular
        // one serves for the half turn. Right fails when f itself lies along it, and then Up is
        // used.
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(f, t);
    // The cross product has length sin(a) and the last part is 1 + cos(a), which stand in the
    // ratio sin(a/2) to cos(a/2). Normalising therefore gives the half-angle quaternion without
    // any trigonometry.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-12f) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // This also catches a zero up vector. The 0.9 test below picks a helper axis that cannot be
    // parallel to f.
    if (r.SqrMagnitude() < 1e-12f) {
        // Forward parallel to up: any right axis will do.
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward(), f);
    }
    r = r.Normalized();
    // Recomputed from f and r, so the up passed in need not be perpendicular to forward; it only
    // decides the roll.
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times one quaternion part and picks a part that is not near 0.
    // Looking along (0,0,-1) with up (0,1,0) gives the diagonal -1, 1, -1 and a trace of -1, so
    // the m11 branch runs with s = 4 and yields (0,1,0,0), a half turn about Y.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of q = yaw * pitch * roll (rotation matrix R = Ry Rx Rz).
    const Quaternion q = Normalized();
    const float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    float pitch, yaw, roll;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about the same axis and
    // cannot be told apart. The test also keeps rounding from handing asin a value beyond 1.
    if (std::fabs(sinPitch) > 0.99999f) {
        // Gimbal lock: fold roll into yaw.
        pitch = std::copysign(90.0f, sinPitch);
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
        roll = 0.0f;
    } else {
        pitch = std::asin(sinPitch) * kRad2Deg;
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    // Angles come back in 0..360, so a pitch of -30 reads as 330.
    return {Repeat360(pitch), Repeat360(yaw), Repeat360(roll)};
}

} // namespace Quendra
