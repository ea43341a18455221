#pragma once
#include <vector>
#include "platform/core/vector3.h"
#include "platform/physics/contact_point.h"

namespace Quendra {

class Collider;
class GameObject;
class Rigidbody;

// A contact as a component sees it: the other collider, its object and body, the contact points
// (normals from the other collider towards this one) and the relative velocity (other minus this,
// before the step's responses). Valid during the callback only.
struct Collision {
    Collider* OtherCollider = nullptr;
    GameObject* OtherGameObject = nullptr;
    Rigidbody* OtherRigidbody = nullptr;
    std::vector<ContactPoint> Contacts;
    Vector3 RelativeVelocity;
    // The other body's velocity at the end of the step (zero for static colliders).
    Vector3 OtherVelocity;
};

} // namespace Quendra
