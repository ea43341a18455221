/*
 * Forwards a component's settings, motion and forces to the live body in the current physics
 * scene. Calls that reach the body look up the scene's world and the handle afresh, so no handle
 * is stored here that could go stale. Settings are written to fields as well as to the body, while
 * velocities go to the body or, without one, to pending fields. Poses are set through the
 * transform followed by a scene sync. Forces, wake and sleep requests have nowhere to wait and are
 * dropped when there is no body.
 */
#include "platform/physics/rigidbody.h"
#include <cmath>
#include "platform/core/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_scene.h"

namespace Quendra {

namespace {
// Null when there is no current scene, so callers test it before use. The scene owns the world.
PhysicsWorld* WorldOf() {
    PhysicsScene* s = PhysicsScene::Current();
    return s ? &s->World() : nullptr;
}
} // namespace

// Copies settings only. The pending velocities keep their defaults, so a copy does not inherit
// motion set on the source before it had a body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mMass(other.mMass),
      mDrag(other.mDrag),
      mAngularDrag(other.mAngularDrag),
      mMaxAngularVelocity(other.mMaxAngularVelocity),
      mKinematic(other.mKinematic),
      mUseGravity(other.mUseGravity),
      mContinuous(other.mContinuous),
      mConstraints(other.mConstraints) {}

// The scene is tested before the object, and either one missing gives a null handle. Since a
// lookup can build the body, even a const getter such as Velocity() may trigger a build.
BodyHandle Rigidbody::Body() const {
    PhysicsScene* s = PhysicsScene::Current();
    return s && GetGameObject() ? s->BodyOf(GetGameObject()) : BodyHandle{};
}

void Rigidbody::OnEnable() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->MarkDirty(GetGameObject());
}

void Rigidbody::OnDestroy() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->MarkDirty(GetGameObject());
}

// Applies a setting to the live body when there is one; the field keeps it for later builds.
#define QUENDRA_BODY_SETTING(field, value, call) \
    field = value;                               \
    if (PhysicsWorld* w = WorldOf()) {           \
        const BodyHandle b = Body();             \
        if (!b.IsNull()) w->call(b, field);      \
    }

void Rigidbody::SetMass(float mass) {
    // The negated comparison refuses NaN as well as zero and negatives; isfinite is still needed
    // for +infinity, which passes mass > 0. A refused value leaves both field and body as they
    // were.
    if (!(mass > 0.0f) || !std::isfinite(mass))
        return Console::Error("ERROR: Physics: Rigidbody mass must be positive");
    // The field is assigned before Body() is called, so a body built by that very call already
    // finds the new mass there. The macro expands to several statements and must not be the body
    // of an unbraced if.
    QUENDRA_BODY_SETTING(mMass, mass, SetMass)
}
float Rigidbody::Drag() const { return mDrag; }
void Rigidbody::SetDrag(float drag) {
    // Zero is accepted here, unlike for mass: 0 >= 0 holds, while -0.1 and NaN fail.
    if (!(drag >= 0.0f) || !std::isfinite(drag))
        return Console::Error("ERROR: Physics: drag must be finite and not negative");
    QUENDRA_BODY_SETTING(mDrag, drag, SetDrag)
}
float Rigidbody::AngularDrag() const { return mAngularDrag; }
void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!(angularDrag >= 0.0f) || !std::isfinite(angularDrag))
        return Console::Error("ERROR: Physics: angular drag must be finite and not negative");
    QUENDRA_BODY_SETTING(mAngularDrag, angularDrag, SetAngularDrag)
}
float Rigidbody::MaxAngularVelocity() const { return mMaxAngularVelocity; }
void Rigidbody::SetMaxAngularVelocity(float max) {
    if (!(max >= 0.0f) || !std::isfinite(max))
        return Console::Error("ERROR: Physics: maximum angular velocity must be finite");
    QUENDRA_BODY_SETTING(mMaxAngularVelocity, max, SetMaxAngularVelocity)
}
void Rigidbody::SetUseGravity(bool useGravity) { QUENDRA_BODY_SETTING(mUseGravity, useGravity, SetUseGravity) }
void Rigidbody::SetConstraints(int constraints) { QUENDRA_BODY_SETTING(mConstraints, constraints, SetConstraints) }
void Rigidbody::SetContinuous(bool continuous) { QUENDRA_BODY_SETTING(mContinuous, continuous, SetContinuous) }
#undef QUENDRA_BODY_SETTING

// Written out instead of using the macro because the world takes a BodyType, not the stored bool.
void Rigidbody::SetKinematic(bool kinematic) {
    mKinematic = kinematic;
    if (PhysicsWorld* w = WorldOf())
        if (const BodyHandle b = Body(); !b.IsNull())
            w->SetType(b, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

Vector3 Rigidbody::Velocity() const {
    PhysicsWorld* w = WorldOf();
    const BodyHandle b = Body();
    // The pending value is read only while there is no body; otherwise the simulated velocity is
    // the answer.
    return w && !b.IsNull() ? w->GetVelocity(b) : mPendingVelocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!velocity.IsFinite()) return Console::Error("ERROR: Physics: non-finite velocity refused");
    PhysicsWorld* w = WorldOf();
    const BodyHandle b = Body();
    if (w && !b.IsNull()) w->SetVelocity(b, velocity);
    else mPendingVelocity = velocity;
}

Vector3 Rigidbody::AngularVelocity() const {
    PhysicsWorld* w = WorldOf();
    const BodyHandle b = Body();
    return w && !b.IsNull() ? w->GetAngularVelocity(b) : mPendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!angularVelocity.IsFinite()) return Console::Error("ERROR: Physics: non-finite angular velocity refused");
    PhysicsWorld* w = WorldOf();
    const BodyHandle b = Body();
    if (w && !b.IsNull()) w->SetAngularVelocity(b, angularVelocity);
    else mPendingAngularVelocity = angularVelocity;
}

Vector3 Rigidbody::Position() const {
    PhysicsWorld* w = WorldOf();
    const BodyHandle b = Body();
    // Without a body the transform is the only source of the pose.
    return w && !b.IsNull() ? w->GetPosition(b) : GetTransform()->Position();
}

Quaternion Rigidbody::Rotation() const {
    PhysicsWorld* w = WorldOf();
    const BodyHandle b = Body();
    return w && !b.IsNull() ? w->GetRotation(b) : GetTransform()->Rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!position.IsFinite()) return Console::Error("ERROR: Physics: non-finite position refused");
    // Moving the transform teleports the body at the next sync; do both so reads agree at once.
    GetTransform()->SetPosition(position);
    if (PhysicsScene* s = PhysicsScene::Current()) s->Sync();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!rotation.IsFinite()) return Console::Error("ERROR: Physics: non-finite rotation refused");
    GetTransform()->SetRotation(rotation);
    // Rotation() reads the live body, so without this sync it would return the old value until the
    // scene next synced.
    if (PhysicsScene* s = PhysicsScene::Current()) s->Sync();
}

// Does not check for non-finite input itself; the world refuses it with a logged error.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf())
        if (const BodyHandle b = Body(); !b.IsNull()) w->AddForce(b, force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf())
        if (const BodyHandle b = Body(); !b.IsNull()) w->AddTorque(b, torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf())
        if (const BodyHandle b = Body(); !b.IsNull()) w->AddForceAtPosition(b, force, position, mode);
}

bool Rigidbody::IsSleeping() const {
    PhysicsWorld* w = WorldOf();
    const BodyHandle b = Body();
    // Without a world or body the answer is true, so a caller waiting for everything to come to
    // rest is not held up by an object that cannot move.
    return !w || b.IsNull() || w->IsSleeping(b);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* w = WorldOf())
        if (const BodyHandle b = Body(); !b.IsNull()) w->WakeUp(b);
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* w = WorldOf())
        if (const BodyHandle b = Body(); !b.IsNull()) w->Sleep(b);
}

} // namespace Quendra
