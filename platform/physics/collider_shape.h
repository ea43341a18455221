#pragma once
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/physics/physic_material.h"

namespace Quendra {

// One primitive collider of a body, placed in the body's frame. Spheres, boxes (Size is the full
// edge length), capsules and cylinders (Height along the local y axis), and infinite planes (Normal,
// through Center). Several shapes on one body make a compound.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, Cylinder, Plane };

    Kind Type = Kind::Sphere;
    Vector3 Center;
    Quaternion Rotation;
    float Radius = 0.5f;
    float Height = 2.0f;
    Vector3 Size{1.0f, 1.0f, 1.0f};
    Vector3 Normal{0.0f, 1.0f, 0.0f};
    bool IsTrigger = false;
    PhysicMaterial Material;
    // Owner of the shape (the collider component), handed back in contacts and query hits.
    void* UserData = nullptr;

    static ColliderShape Sphere(float radius, Vector3 center = {});
    static ColliderShape Box(Vector3 size, Vector3 center = {}, Quaternion rotation = {});
    static ColliderShape Capsule(float radius, float height, Vector3 center = {}, Quaternion rotation = {});
    static ColliderShape Cylinder(float radius, float height, Vector3 center = {}, Quaternion rotation = {});
    static ColliderShape Plane(Vector3 normal, Vector3 pointOnPlane = {});
    // Finite, positive dimensions.
    bool IsValid() const;
};

} // namespace Quendra
