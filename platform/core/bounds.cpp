/*
 * Changes to the box mostly go through its corners: they are derived from centre and extents,
 * adjusted, and turned back by SetMinMax. That method orders each axis itself, so swapped corners
 * still give non-negative extents.
 */
#include "platform/core/bounds.h"

#include <cmath>

namespace Quendra {
namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
} // namespace

// A negative size counts by its magnitude: -2 gives extent 1.
Bounds::Bounds(Vector3 center_, Vector3 size) : center(center_), extents(Abs(size) * 0.5f) {}

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    const Vector3 lo = Vector3::Min(min, max), hi = Vector3::Max(min, max);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

// Two opposite corners are enough, since both boxes are axis-aligned.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

void Bounds::Expand(float amount) {
    const float half = amount * 0.5f;
    // Shrinking stops at zero: extent 1 with amount -4 would be -1, so that axis collapses onto
    // the centre.
    extents = Vector3::Max(extents + Vector3{half, half, half}, Vector3::Zero());
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = Min(), hi = Max();
    for (int i = 0; i < 3; ++i)
        if (point[i] < lo[i] || point[i] > hi[i]) return false;
    return true;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = Min(), hi = Max(), olo = other.Min(), ohi = other.Max();
    // A gap on a single axis is enough to separate the boxes.
    for (int i = 0; i < 3; ++i)
        if (lo[i] > ohi[i] || olo[i] > hi[i]) return false;
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(Max(), point)); }

} // namespace Quendra
