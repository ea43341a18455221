#pragma once
#include "platform/core/vector3.h"
#include "platform/physics/collider_ref.h"

namespace Quendra {

// One hit of a ray or sphere cast. A sphere cast that starts inside a collider reports it with
// Distance 0, Point (0, 0, 0) and Normal opposite to the cast direction.
struct RaycastHit {
    ColliderRef Collider;
    void* UserData = nullptr;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;
};

} // namespace Quendra
