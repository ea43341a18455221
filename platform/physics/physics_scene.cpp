/*
 * Mirrors game objects with colliders into a PhysicsWorld, keeping one entry per object, keyed by
 * instance id. Changes only mark an entry dirty; Sync later rebuilds its body and carries over
 * transforms moved by game code. Step syncs, advances the world, writes the poses of dynamic
 * bodies back to their transforms and queues the contact events. DispatchContacts, run from a
 * separate engine hook, delivers that queue to the listeners. The last written pose, kept in the
 * entry, is what tells a move by game code from one by the simulation.
 */
#include "platform/physics/physics_scene.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "platform/core/console.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/collision_listener.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"

namespace Quendra {

PhysicsScene::PhysicsScene(Engine& engine, const BilliardsCoefficients& coefficients)
    : mEngine(engine), mWorld(coefficients) {
    mEngine.Attach(this);
    // The physics owns the fixed step; the engine's frame driver takes it from here.
    mEngine.SetFixedDeltaTime(PhysicsSettings::kFixedStep);
    mStepToken = mEngine.PhysicsStepHook.Add([this](float dt) { Step(dt); });
    mDispatchToken = mEngine.ContactDispatchHook.Add([this] { DispatchContacts(); });
    // Colliders enabled before the scene existed register now.
    mEngine.VisitComponents(false, [this](Component* c) {
        // An object with several colliders is marked repeatedly, but the marks land in the same
        // entry.
        if (dynamic_cast<Collider*>(c)) MarkDirty(c->GetGameObject());
        return true;
    });
}

PhysicsScene::~PhysicsScene() {
    // Both hooks captured this, so they are disconnected before the members they use are torn
    // down.
    mStepToken.Disconnect();
    mDispatchToken.Disconnect();
    // Collider components can outlive the scene and must not keep references into a world that is
    // going away.
    for (auto& [id, e] : mEntries)
        for (auto& c : e.colliders)
            if (c) c->mRef = {};
    mEngine.Detach(this);
}

PhysicsScene* PhysicsScene::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Attached<PhysicsScene>() : nullptr;
}

void PhysicsScene::MarkDirty(GameObject* gameObject) {
    if (!gameObject) return;
    // Creates the entry on first use. No body is touched here, so several changes before the next
    // Sync cost one rebuild.
    Entry& e = mEntries[gameObject->GetInstanceID()];
    e.object = Ref<GameObject>(gameObject);
    e.dirty = true;
}

void PhysicsScene::Forget(GameObject* gameObject) {
    if (!gameObject) return;
    auto it = mEntries.find(gameObject->GetInstanceID());
    if (it == mEntries.end()) return;
    mWorld.DestroyBody(it->second.body);
    mEntries.erase(it);
}

// Destroys the old body and builds a new one from the object's present components. The early
// returns leave the entry clean but without a body, with a null handle and no registered
// colliders.
void PhysicsScene::Rebuild(Entry& e) {
    e.dirty = false;
    GameObject* go = e.object.Get();
    Vector3 velocity, angular;
    // Velocities must be read before DestroyBody, or a change of shape or mass would stop a moving
    // body.
    const bool had = mWorld.IsValid(e.body);
    if (had) {
        velocity = mWorld.GetVelocity(e.body);
        angular = mWorld.GetAngularVelocity(e.body);
    }
    mWorld.DestroyBody(e.body);
    e.body = {};
    for (auto& c : e.colliders)
        if (c) c->mRef = {};
    e.colliders.clear();
    e.rigidbody = Ref<Rigidbody>();
    if (!go || go->IsBeingDestroyed()) return;
    BodyDesc d;
    std::vector<Collider*> colliders;
    for (Collider* c : go->GetComponents<Collider>())
        if (c->IsActiveAndEnabled()) colliders.push_back(c);
    if (colliders.empty()) return;
    Rigidbody* rb = go->GetComponent<Rigidbody>();
    Transform* t = go->GetTransform();
    d.Position = t->Position();
    d.Rotation = t->Rotation();
    d.Layer = go->Layer();
    if (rb) {
        d.Type = rb->mKinematic ? BodyType::Kinematic : BodyType::Dynamic;
        d.Mass = rb->mMass;
        d.Drag = rb->mDrag;
        d.AngularDrag = rb->mAngularDrag;
        d.MaxAngularVelocity = rb->mMaxAngularVelocity;
        d.Constraints = rb->mConstraints;
        d.UseGravity = rb->mUseGravity;
        d.Continuous = rb->mContinuous;
        e.rigidbody = Ref<Rigidbody>(rb);
    }
    for (Collider* c : colliders) {
        ColliderShape s = c->WorldShape();
        s.UserData = c;
        // The skip comes before both push_backs, which keeps d.Shapes and e.colliders parallel;
        // shape indices depend on that.
        if (s.Type == ColliderShape::Kind::Plane && rb) {
            Console::Error("ERROR: Physics: a plane collider cannot belong to a Rigidbody: " + go->Name());
            continue;
        }
        d.Shapes.push_back(s);
        e.colliders.emplace_back(c);
    }
    if (d.Shapes.empty()) return;
    e.body = mWorld.CreateBody(d);
    if (e.body.IsNull()) {
        Console::Error("ERROR: Physics: could not build the body of " + go->Name());
        e.colliders.clear();
        return;
    }
    // Shape i of the body belongs to e.colliders[i]; ColliderOf relies on the same numbering for
    // the way back.
    for (size_t i = 0; i < e.colliders.size(); ++i) e.colliders[i]->mRef = {e.body, static_cast<int>(i)};
    if (rb) {
        // A replaced body continues at its old velocity, while a first body starts with the
        // velocity held pending in the Rigidbody.
        mWorld.SetVelocity(e.body, had ? velocity : rb->mPendingVelocity);
        mWorld.SetAngularVelocity(e.body, had ? angular : rb->mPendingAngularVelocity);
    }
    // The pose the body was built with becomes the baseline, so Sync does not take it for a move
    // by game code.
    e.writtenPosition = d.Position;
    e.writtenRotation = d.Rotation;
}

void PhysicsScene::Sync() {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        Entry& e = it->second;
        // The object is gone, so its body goes too; erase returns the next iterator, hence the
        // continue past the ++it.
        if (!e.object) {
            mWorld.DestroyBody(e.body);
            it = mEntries.erase(it);
            continue;
        }
        if (e.dirty) Rebuild(e);
        if (mWorld.IsValid(e.body)) {
            // A transform moved by game code teleports its body.
            Transform* t = e.object->GetTransform();
            const Vector3 p = t->Position();
            const Quaternion q = t->Rotation();
            // Compared with the last written pose, not with the body's. If Step wrote x = 2 and
            // game code sets x = 5, the difference teleports the body; if nobody touched the
            // transform, the simulation's state is left alone.
            if (!(p == e.writtenPosition)) mWorld.SetPosition(e.body, p);
            if (!(q == e.writtenRotation)) mWorld.SetRotation(e.body, q);
            e.writtenPosition = p;
            e.writtenRotation = q;
        }
        ++it;
    }
}

BodyHandle PhysicsScene::BodyOf(const GameObject* gameObject) {
    if (!gameObject) return {};
    auto it = mEntries.find(gameObject->GetInstanceID());
    if (it == mEntries.end()) return {};
    // Rebuilds just this entry, so a caller gets a handle that reflects component changes without
    // waiting for Sync. Moved transforms of entries that are not dirty are not picked up here.
    if (it->second.dirty) Rebuild(it->second);
    return it->second.body;
}

void PhysicsScene::Step(float dt) {
    // Differences up to a microsecond pass as rounding. A larger one is reported once per scene,
    // and the step still runs with the dt given.
    if (std::fabs(dt - PhysicsSettings::kFixedStep) > 1e-6f && !mStepMismatchLogged) {
        mStepMismatchLogged = true;
        Console::Error("ERROR: Physics: stepped by " + std::to_string(dt) + " s, not the physics' fixed step of " +
                       std::to_string(PhysicsSettings::kFixedStep) + " s");
    }
    // Must precede the world step, so that it runs on current bodies and poses, and so that the
    // write-back below does not overwrite a move by game code.
    Sync();
    mWorld.Step(dt);
    for (auto& [id, e] : mEntries) {
        if (!e.object || !mWorld.IsValid(e.body) || mWorld.GetType(e.body) != BodyType::Dynamic) continue;
        // A sleeping body's pose was written when it fell asleep; it only changes by a teleport.
        const bool sleeping = mWorld.IsSleeping(e.body);
        const Vector3 position = mWorld.GetPosition(e.body);
        // The first step that finds the body asleep still writes its pose and sets restWritten;
        // later ones skip the transform while the position stays the same.
        if (sleeping && e.restWritten && position == e.writtenPosition) continue;
        e.restWritten = sleeping;
        e.writtenPosition = position;
        e.writtenRotation = mWorld.GetRotation(e.body);
        e.object->GetTransform()->SetPositionAndRotation(e.writtenPosition, e.writtenRotation);
    }
    const auto& events = mWorld.Events();
    // Appended rather than assigned, so the events of several steps before one dispatch are all
    // kept, in order.
    mPending.insert(mPending.end(), events.begin(), events.end());
}

PhysicsScene::Entry* PhysicsScene::EntryOf(BodyHandle body) {
    // A linear search over the entries, as the map is keyed by object and not by body.
    for (auto& [id, e] : mEntries)
        if (e.body == body) return &e;
    return nullptr;
}

const PhysicsScene::Entry* PhysicsScene::EntryOf(BodyHandle body) const {
    return const_cast<PhysicsScene*>(this)->EntryOf(body);
}

Collider* PhysicsScene::ColliderOf(ColliderRef collider) const {
    // Entries without a body hold a null handle, which a null reference would match; the validity
    // check stops that, along with handles of destroyed bodies.
    if (!mWorld.IsValid(collider.Body)) return nullptr;
    const Entry* e = EntryOf(collider.Body);
    if (!e || collider.Shape < 0 || collider.Shape >= static_cast<int>(e->colliders.size())) return nullptr;
    return e->colliders[collider.Shape].Get();
}

Rigidbody* PhysicsScene::RigidbodyOf(BodyHandle body) const {
    const Entry* e = EntryOf(body);
    return e ? e->rigidbody.Get() : nullptr;
}

namespace {

// Calls `call` on every active and enabled listener of the object.
template <class F>
void ForEachListener(GameObject* go, F&& call) {
    if (!go) return;
    // Listeners are gathered before the first call because a callback may add or remove
    // components. The Ref and the enabled state are then checked right before a listener's turn,
    // so one destroyed or disabled by an earlier callback is skipped.
    std::vector<Ref<Component>> listeners;
    for (int i = 0; i < go->ComponentCount(); ++i)
        if (dynamic_cast<CollisionListener*>(go->ComponentAt(i))) listeners.emplace_back(go->ComponentAt(i));
    for (auto& c : listeners)
        if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<CollisionListener*>(c.Get()));
}

} // namespace

void PhysicsScene::DispatchContacts() {
    std::vector<ContactEvent> events;
    // The queue is emptied into a local vector first, so events queued during a callback wait for
    // the next dispatch and cannot invalidate this loop.
    events.swap(mPending);
    for (const ContactEvent& event : events) {
        for (int side = 0; side < 2; ++side) {
            // Side 0 tells A's object about B; side 1 swaps the event, so B's object hears about A
            // with normals and relative velocity seen from its side.
            const ContactEvent e = side == 0 ? event : event.Swapped();
            Ref<Collider> self(ColliderOf(e.A));
            Ref<Collider> other(ColliderOf(e.B));
            // Looked up again for the second side, since callbacks of the first may have destroyed
            // either collider.
            if (!self || !other) continue;
            GameObject* go = self->GetGameObject();
            switch (e.Type) {
            case ContactEvent::Kind::TriggerEnter:
                ForEachListener(go, [&](CollisionListener& l) {
                    // An earlier listener of the same object may have destroyed the other
                    // collider, so it is tested before each call.
                    if (other) l.OnTriggerEnter(other.Get());
                });
                break;
            case ContactEvent::Kind::TriggerExit:
                ForEachListener(go, [&](CollisionListener& l) {
                    if (other) l.OnTriggerExit(other.Get());
                });
                break;
            case ContactEvent::Kind::CollisionEnter:
            case ContactEvent::Kind::CollisionExit: {
                Collision c;
                c.OtherCollider = other.Get();
                c.OtherGameObject = other->GetGameObject();
                c.OtherRigidbody = RigidbodyOf(e.B.Body);
                // Points is a fixed array of four; only the first PointCount entries belong to the
                // contact.
                c.Contacts.assign(e.Points.begin(), e.Points.begin() + e.PointCount);
                c.RelativeVelocity = e.RelativeVelocity;
                // Read at dispatch time from the world, unlike RelativeVelocity, which was
                // recorded with the event.
                c.OtherVelocity = mWorld.GetVelocity(e.B.Body);
                const bool enter = e.Type == ContactEvent::Kind::CollisionEnter;
                ForEachListener(go,
                                [&](CollisionListener& l) { enter ? l.OnCollisionEnter(c) : l.OnCollisionExit(c); });
                break;
            }
            }
        }
    }
}

} // namespace Quendra
