#pragma once
#include "platform/core/vector3.h"

namespace Quendra {

// An axis-aligned box kept as centre and half-size (extents); extents are never negative.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // From a centre and a full size.
    Bounds(Vector3 center_, Vector3 size);
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    // Grows the box so it holds the point (or the other box).
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows each side by amount / 2.
    void Expand(float amount);
    // Inclusive of the faces.
    bool Contains(Vector3 point) const;
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
};

} // namespace Quendra
