/*
 * Finds what a flat shot meets first and which way the balls leave the contact. FirstContact
 * supplies a surface normal of the kind that ObjectBallDirection, CaromDeflection and LineOpacity
 * take together with the shot direction; these tell the side and fullness of the hit from angles
 * and cross products. Nothing is remembered between calls, so the functions can be used in any
 * order.
 */
#include "table/v2_aim_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "platform/core/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "table/table_tags.h"

namespace Quendra {

namespace {

// Degrees of extra object-ball turn for each whole degree of cut, measured on the table's physics.
constexpr std::array<float, 91> kHelperDegree = {
    0,    0,     0,    0,    0,    0,                               // 0-5
    0.1f, 0.1f,  0,    0,    0.1f, 0.1f,                            // 6-11
    1.1f, 1.3f,  1.4f, 1.4f, 1.4f, 1.5f, 1.4f, 1.4f, 1.4f,          // 12-20
    1.4f, 1.4f,  1.2f, 1.1f, 0.9f, 0.9f, 0.5f, 0.5f, 0,    0,       // 21-30
    2.8f, 2.6f,  2.3f, 2.2f, 2,    1.6f, 1.1f, 1,    0.7f, 0.3f,    // 31-40
    3.7f, 3.3f,  2.9f, 2.6f, 2,    1.6f, 1.3f, 0.8f, 1,    3.5f,    // 41-50
    3.5f, 3.2f,  3,    2.1f, 1.3f, 1.1f, 1.5f, 3.8f, 3.4f, 2.7f,    // 51-60
    2.1f, 1.3f,  1,    4,    3.8f, 3.2f, 2.7f, 1.4f, 1,    1,       // 61-70
    2.5f, 2.25f, 2,    2,    1,    3,    2.5f, 2,    2,    1.5f, 1, // 71-81
    0,    0,     0,    0,    0,    0,    0,    0,    0,             // 82-90
};

// The tolerance is squared: vectors less than 1e-5 apart count as equal.
bool Equal(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

// The inverse of FromYaw, within -180 to 180; height is ignored.
float Yaw(Vector3 v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }

} // namespace

// All three signs must match, because a real head-on hit also has a normal opposite to the
// direction.
bool V2AimGeometry::IsStartingOverlap(const RaycastHit& hit, Vector3 direction) {
    return Equal(hit.Normal, -direction) && hit.Distance == 0.0f && Equal(hit.Point, Vector3{});
}

Vector3 V2AimGeometry::FromYaw(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

// Positive degrees turn the way yaw grows: (0, 0, 1) by 90 becomes (1, 0, 0). Height is kept.
Vector3 V2AimGeometry::RotateYDegree(Vector3 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

// The negated test also turns NaN away before the cast to int. A cut of 12.5 lies halfway between
// the entries 1.1 and 1.3 and gives 1.2.
float V2AimGeometry::CutCorrection(float a) {
    if (!(a >= 0.0f)) return 0.0f;
    const int lo = static_cast<int>(a);
    if (lo > 90) return 0.0f;
    const int hi = std::clamp(static_cast<int>(std::ceil(a)), 0, 90);
    return Mathf::Lerp(kHelperDegree[lo], kHelperDegree[hi], a - static_cast<float>(lo));
}

// Uncorrected, the ball leaves along -n. The sign of the cross product tells the side of the cut,
// so the correction widens the angle on both sides: a 20-degree cut leaves 21.4 degrees from the
// shot.
Vector3 V2AimGeometry::ObjectBallDirection(Vector3 n, Vector3 d) {
    const float a = Vector3::Angle(-n, d);
    const float s = Vector3::Cross(-n, d).y;
    float correction = CutCorrection(a);
    if (s > 0.0f) correction = -correction;
    return -RotateYDegree(n, correction);
}

// With the shot at yaw 0 and the normal at yaw 135, c is positive and the ball leaves at yaw 36. A
// dead-centre hit takes RightAngle.
Vector3 V2AimGeometry::CaromDeflection(Vector3 n, Vector3 d) {
    const float c = Vector3::Cross(d, n).y;
    return RotateYDegree(n, c < 0.0f ? LeftAngle : RightAngle);
}

// For flat unit vectors |c| is the sine of the angle between shot and normal. The carom line fades
// toward a full hit, where its side would flip (c = 0.1 gives 0.16 of alpha); the other line fades
// toward the thinnest cuts.
float V2AimGeometry::LineOpacity(Vector3 n, Vector3 d, float alpha, bool carom) {
    const float c = Vector3::Cross(d, n).y;
    if (carom) return std::fabs(c) < 0.25f ? Mathf::Lerp(0.0f, alpha, c * c * 16.0f) : alpha;
    const float k = 1.0f - std::fabs(c);
    return k < 0.25f ? Mathf::Lerp(0.0f, alpha, k * 20.0f) : alpha;
}

void V2AimGeometry::ComparableYaws(bool isLeft, Vector3 deflection, float cueYaw, float& quadYaw,
                                   float& comparableCueYaw) {
    // The line's frame looks along the deflection turned a quarter to the left, as the cue's yaw less 90.
    quadYaw = GetPositiveAngle(Yaw({-deflection.z, 0.0f, deflection.x}));
    comparableCueYaw = GetPositiveAngle(cueYaw - 90.0f);
    // Yaws 350 and 10 lie 20 degrees apart but differ by 340, so the smaller becomes 370. Results
    // may therefore exceed 360.
    if (std::fabs(quadYaw - comparableCueYaw) > 270.0f) {
        if (quadYaw < 180.0f) quadYaw += 360.0f;
        else comparableCueYaw += 360.0f;
    }
    // Relies on the seam step above; across the seam a plain comparison would clamp the wrong way.
    if ((isLeft && quadYaw > comparableCueYaw) || (!isLeft && quadYaw < comparableCueYaw)) quadYaw = comparableCueYaw;
}

AimContact V2AimGeometry::FirstContact(Vector3 origin, float radius, Vector3 direction, RaycastHit* hits,
                                       int capacity) {
    AimContact contact;
    const int count =
        Physics::SphereCastNonAlloc(origin, radius, direction, hits, capacity, CastDistance, AimLayerMask);
    // The loop below stops at the first acceptable hit, so only this order makes it the nearest.
    std::sort(hits, hits + count, [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    for (int i = 0; i < count; ++i) {
        if (IsStartingOverlap(hits[i], direction)) continue;
        Collider* collider = Physics::ColliderOf(hits[i]);
        if (!collider) continue;
        contact.Hit = hits[i];
        contact.Object = collider->GetGameObject();
        // The hit point lies on the struck surface; one radius out along the normal is the
        // sphere's centre.
        contact.CueBallCentre = hits[i].Point + hits[i].Normal * radius;
        if (collider->CompareTag(TableTags::Ball)) contact.What = AimContact::Kind::Ball;
        else if (collider->CompareTag(TableTags::Border) || collider->CompareTag(TableTags::Frame) ||
                 collider->CompareTag(TableTags::Base))
            contact.What = AimContact::Kind::Cushion;
        else contact.What = AimContact::Kind::Other;
        // An object with none of these tags still ends the search as Other; None remains only when
        // no hit was accepted.
        return contact;
    }
    return contact;
}

} // namespace Quendra
