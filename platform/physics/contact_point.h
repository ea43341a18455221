#pragma once
#include "platform/core/vector3.h"

namespace Quendra {

// One point of a contact: where, the normal pointing from the other collider towards this one, and
// the separation (negative when the shapes overlap).
struct ContactPoint {
    Vector3 Point;
    Vector3 Normal;
    float Separation = 0.0f;
};

} // namespace Quendra
