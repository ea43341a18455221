#pragma once
#include <array>
#include "platform/core/vector3.h"
#include "platform/physics/collider_ref.h"
#include "platform/physics/contact_point.h"

namespace Quendra {

// A contact or trigger beginning or ending during a fixed step, seen from collider A. Normals point
// from B towards A; RelativeVelocity is B's velocity minus A's before the step's responses, so
// dot(normal, RelativeVelocity) >= 0 while the two approach.
struct ContactEvent {
    enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

    Kind Type = Kind::CollisionEnter;
    ColliderRef A;
    ColliderRef B;
    std::array<ContactPoint, 4> Points{};
    int PointCount = 0;
    Vector3 RelativeVelocity;

    // The same event seen from B.
    ContactEvent Swapped() const;
};

} // namespace Quendra
