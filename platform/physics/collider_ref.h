#pragma once
#include "platform/physics/body_handle.h"

namespace Quendra {

// One collider: a shape of a body (bodies with several colliders are compounds).
struct ColliderRef {
    BodyHandle Body;
    int Shape = 0;

    bool operator==(const ColliderRef&) const = default;
};

} // namespace Quendra
