#pragma once
#include <map>
#include <memory>
#include <vector>
#include "platform/core/event.h"
#include "platform/engine/object_id.h"
#include "platform/engine/ref.h"
#include "platform/physics/contact_event.h"
#include "platform/physics/physics_world.h"

namespace Quendra {

class Collider;
class Engine;
class GameObject;
class Rigidbody;

// The physics world of an engine's scenes: builds a body per object from its colliders (and
// Rigidbody), steps the world in the engine's physics hook, copies poses between bodies and
// transforms, and dispatches the step's contacts to CollisionListener components in the contact hook.
// Construct it after the engine and destroy it before; it is the physics scene of its engine (the
// latest constructed for that engine), and Current() is the current engine's. Main thread only.
class PhysicsScene {
public:
    explicit PhysicsScene(Engine& engine, const BilliardsCoefficients& coefficients = {});
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // The current engine's scene, which components register with; nullptr when none exists.
    static PhysicsScene* Current();

    PhysicsWorld& World() { return mWorld; }
    // Brings bodies up to date with changed colliders and moved transforms (done before each step
    // and each query).
    void Sync();
    // One physics step of dt seconds, as the engine's hook runs it; then DispatchContacts.
    void Step(float dt);
    void DispatchContacts();

    // The collider component of a collider in the world; nullptr when it is gone.
    Collider* ColliderOf(ColliderRef collider) const;
    Rigidbody* RigidbodyOf(BodyHandle body) const;
    BodyHandle BodyOf(const GameObject* gameObject);

    // Called by the components when they change.
    void MarkDirty(GameObject* gameObject);
    void Forget(GameObject* gameObject);

private:
    struct Entry {
        Ref<GameObject> object;
        BodyHandle body;
        std::vector<Ref<Collider>> colliders;
        Ref<Rigidbody> rigidbody;
        Vector3 writtenPosition;
        Quaternion writtenRotation;
        bool dirty = true;
        bool restWritten = false;
    };
    void Rebuild(Entry& entry);
    Entry* EntryOf(BodyHandle body);
    const Entry* EntryOf(BodyHandle body) const;

    Engine& mEngine;
    PhysicsWorld mWorld;
    std::map<int, Entry> mEntries; // by game object instance id
    std::vector<ContactEvent> mPending;
    EventConnection mStepToken, mDispatchToken;
    bool mStepMismatchLogged = false;
};

} // namespace Quendra
