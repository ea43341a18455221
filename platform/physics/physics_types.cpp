/*
 * Value-type helpers the world builds on: the shape factories fill only the fields their kind
 * uses, IsValid gates shapes before CreateBody and SetShape turn them into Bullet ones, Combine
 * blends two materials' coefficients for a contact, and Swapped retells a contact from the other
 * body's side.
 */
#include <algorithm>
#include <cmath>
#include "platform/physics/collider_shape.h"
#include "platform/physics/contact_event.h"
#include "platform/physics/physic_material.h"

namespace Quendra {

float PhysicMaterial::Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
    // The mode with the larger enumerator value wins, so swapping the two materials gives the same
    // result; 0.2 and 0.6 give 0.4 by Average, 0.12 by Multiply.
    switch (std::max(modeA, modeB)) {
    case PhysicMaterialCombine::Average: return 0.5f * (a + b);
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return 0.5f * (a + b);
}

ColliderShape ColliderShape::Sphere(float radius, Vector3 center) {
    ColliderShape s;
    s.Type = Kind::Sphere;
    s.Radius = radius;
    s.Center = center;
    return s;
}

ColliderShape ColliderShape::Box(Vector3 size, Vector3 center, Quaternion rotation) {
    ColliderShape s;
    s.Type = Kind::Box;
    s.Size = size;
    s.Center = center;
    s.Rotation = rotation;
    return s;
}

ColliderShape ColliderShape::Capsule(float radius, float height, Vector3 center, Quaternion rotation) {
    ColliderShape s;
    s.Type = Kind::Capsule;
    s.Radius = radius;
    s.Height = height;
    s.Center = center;
    s.Rotation = rotation;
    return s;
}

ColliderShape ColliderShape::Cylinder(float radius, float height, Vector3 center, Quaternion rotation) {
    ColliderShape s = Capsule(radius, height, center, rotation);
    s.Type = Kind::Cylinder;
    return s;
}

ColliderShape ColliderShape::Plane(Vector3 normal, Vector3 pointOnPlane) {
    ColliderShape s;
    s.Type = Kind::Plane;
    s.Normal = normal;
    // Center doubles as the plane's anchor point; MakeShape derives the offset from its dot
    // product with the normal.
    s.Center = pointOnPlane;
    return s;
}

bool ColliderShape::IsValid() const {
    auto positive = [](float f) { return std::isfinite(f) && f > 0.0f; };
    if (!Center.IsFinite() || !Rotation.IsFinite()) return false;
    switch (Type) {
    case Kind::Sphere: return positive(Radius);
    case Kind::Box: return positive(Size.x) && positive(Size.y) && positive(Size.z);
    // A height below twice the radius passes; MakeShape then clamps the straight part to zero.
    case Kind::Capsule:
    case Kind::Cylinder: return positive(Radius) && positive(Height);
    // The normal need not be unit length, only longer than 1e-4, since users normalize it.
    case Kind::Plane: return Normal.IsFinite() && Normal.SqrMagnitude() > 1e-8f;
    }
    return false;
}

ContactEvent ContactEvent::Swapped() const {
    ContactEvent e = *this;
    std::swap(e.A, e.B);
    for (int i = 0; i < PointCount; ++i) e.Points[i].Normal = -Points[i].Normal;
    e.RelativeVelocity = -RelativeVelocity;
    return e;
}

} // namespace Quendra
