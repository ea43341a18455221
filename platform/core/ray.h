#pragma once
#include "platform/core/vector3.h"

namespace Quendra {

// A half-line from an origin along a unit direction: camera picking rays and physics ray casts.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    // The direction is normalised.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Quendra
