#pragma once
#include "platform/engine/behaviour.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/collider_ref.h"

namespace Quendra {

class Rigidbody;

// Base of the collider components: one primitive shape in the object's frame. The colliders of an
// object with a Rigidbody form its body; those of an object without one form a static body. Changes
// take effect in the physics scene before the next step or query.
class Collider : public Behaviour {
public:
    bool IsTrigger() const { return mShape.IsTrigger; }
    void SetTrigger(bool trigger);
    const PhysicMaterial& Material() const { return mShape.Material; }
    void SetMaterial(const PhysicMaterial& material);
    Vector3 Center() const { return mShape.Center; }
    void SetCenter(Vector3 center);
    // The Rigidbody on the same object, if any.
    Rigidbody* AttachedRigidbody() const;
    // The shape as the world sees it (scaled by the object's scale).
    ColliderShape WorldShape() const;
    // Where the collider lives in the physics world (null body while not registered).
    ColliderRef Ref() const { return mRef; }

protected:
    explicit Collider(ColliderShape::Kind kind);
    Collider(const Collider& other);
    void SetShape(const ColliderShape& shape);
    const ColliderShape& Shape() const { return mShape; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsScene;
    ColliderShape mShape;
    ColliderRef mRef;
};

// A sphere of Radius around Center.
class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Kind::Sphere) {}
    float Radius() const { return Shape().Radius; }
    void SetRadius(float radius);
};

// A box of Size (full edge lengths) around Center.
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Kind::Box) {}
    Vector3 Size() const { return Shape().Size; }
    void SetSize(Vector3 size);
};

// A capsule of Radius and total Height along the object's y axis.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(ColliderShape::Kind::Capsule) {}
    float Radius() const { return Shape().Radius; }
    float Height() const { return Shape().Height; }
    void SetDimensions(float radius, float height);
};

// An upright cylinder of Radius and Height (table jaws).
class CylinderCollider : public Collider {
public:
    CylinderCollider() : Collider(ColliderShape::Kind::Cylinder) {}
    float Radius() const { return Shape().Radius; }
    float Height() const { return Shape().Height; }
    void SetDimensions(float radius, float height);
};

// An infinite plane through the object's position, its normal the object's up axis; static only.
class PlaneCollider : public Collider {
public:
    PlaneCollider() : Collider(ColliderShape::Kind::Plane) {}
};

} // namespace Quendra
