#pragma once
#include <vector>
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/physics/body_type.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/rigidbody_constraints.h"

namespace Quendra {

// Everything needed to create a body. Drag and angular drag have the engine semantics
// (v *= 1 / (1 + drag * dt) each step); inertia follows from the shapes and the mass.
struct BodyDesc {
    BodyType Type = BodyType::Static;
    Vector3 Position;
    Quaternion Rotation;
    std::vector<ColliderShape> Shapes;
    int Layer = 0;
    float Mass = 1.0f;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    float MaxAngularVelocity = 7.0f;
    int Constraints = FreezeNone;
    bool UseGravity = true;
    // Swept tests for fast bodies (balls always get the billiards substepping besides).
    bool Continuous = false;
};

} // namespace Quendra
