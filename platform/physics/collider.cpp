/*
 * Holds one shape description per component and hands it to the physics by marking the object
 * dirty. The setters edit a copy and pass it to SetShape, which refuses invalid dimensions and
 * otherwise stores the copy and marks the object. Enabling, disabling and destroying mark it too.
 * The body itself changes later, when PhysicsScene rebuilds it from WorldShape.
 */
#include "platform/physics/collider.h"
#include <algorithm>
#include <cmath>
#include "platform/core/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/rigidbody.h"

namespace Quendra {

namespace {
// Without a current scene nothing is recorded; a scene created later marks the existing colliders
// in its constructor.
void Dirty(Component* c) {
    if (PhysicsScene* s = PhysicsScene::Current()) s->MarkDirty(c->GetGameObject());
}
bool Positive(float f) { return std::isfinite(f) && f > 0.0f; }
void Refuse(const char* what) { Console::Error(std::string("ERROR: Physics: ") + what); }
} // namespace

Collider::Collider(ColliderShape::Kind kind) {
    mShape.Type = kind;
    if (kind == ColliderShape::Kind::Box) mShape.Size = {1, 1, 1};
}

// mRef is not copied and stays null: the source's place in its body belongs to the source alone.
Collider::Collider(const Collider& other) : Behaviour(other), mShape(other.mShape) {}

void Collider::SetShape(const ColliderShape& shape) {
    if (!shape.IsValid()) return Refuse("collider dimensions must be finite and positive");
    mShape = shape;
    Dirty(this);
}

void Collider::SetTrigger(bool trigger) {
    ColliderShape s = mShape;
    s.IsTrigger = trigger;
    SetShape(s);
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    ColliderShape s = mShape;
    s.Material = material;
    SetShape(s);
}

void Collider::SetCenter(Vector3 center) {
    ColliderShape s = mShape;
    s.Center = center;
    SetShape(s);
}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponent<Rigidbody>(); }

ColliderShape Collider::WorldShape() const {
    ColliderShape s = mShape;
    const Vector3 k = GetTransform()->LossyScale();
    // Sizes use the absolute scale so a mirrored object keeps positive dimensions, while the
    // centre keeps the sign. With scale (-2, 1, 1), a box of width 1 centred at x = 0.5 becomes 2
    // wide, centred at x = -1.
    const Vector3 a{std::fabs(k.x), std::fabs(k.y), std::fabs(k.z)};
    s.Center = Vector3::Scale(s.Center, k);
    switch (s.Type) {
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 under scale (1, 3, 2) gives
    // 1.5.
    case ColliderShape::Kind::Sphere: s.Radius *= std::max({a.x, a.y, a.z}); break;
    case ColliderShape::Kind::Box: s.Size = Vector3::Scale(s.Size, a); break;
    case ColliderShape::Kind::Capsule:
    case ColliderShape::Kind::Cylinder:
        s.Radius *= std::max(a.x, a.z);
        s.Height *= a.y;
        break;
    case ColliderShape::Kind::Plane: s.Normal = Vector3::Up(); break;
    }
    return s;
}

void Collider::OnEnable() { Dirty(this); }
void Collider::OnDisable() { Dirty(this); }
void Collider::OnDestroy() { Dirty(this); }

void SphereCollider::SetRadius(float radius) {
    if (!Positive(radius)) return Refuse("sphere radius must be positive");
    ColliderShape s = Shape();
    s.Radius = radius;
    SetShape(s);
}

void BoxCollider::SetSize(Vector3 size) {
    ColliderShape s = Shape();
    s.Size = size;
    SetShape(s);
}

void CapsuleCollider::SetDimensions(float radius, float height) {
    ColliderShape s = Shape();
    s.Radius = radius;
    s.Height = height;
    SetShape(s);
}

void CylinderCollider::SetDimensions(float radius, float height) {
    ColliderShape s = Shape();
    s.Radius = radius;
    s.Height = height;
    SetShape(s);
}

} // namespace Quendra
