#pragma once
#include <memory>
#include <vector>
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/physics/billiards_coefficients.h"
#include "platform/physics/body_desc.h"
#include "platform/physics/body_handle.h"
#include "platform/physics/collider_ref.h"
#include "platform/physics/contact_event.h"
#include "platform/physics/force_mode.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/sphere_cast_snapshot.h"
#include "platform/physics/step_report.h"

namespace Quendra {

// A rigid-body world on Bullet: Bullet finds contacts, answers queries and resolves generic contacts;
// ball contacts with balls, cloth and cushions are resolved by our own billiards responses. Bodies are
// named by generation-checked handles. Main thread only; not copyable.
//
// Bad input (non-finite numbers, stale handles, layers outside 0..31) is refused with a logged error
// and changes nothing.
class PhysicsWorld {
public:
    static constexpr int kAllLayers = -1;

    explicit PhysicsWorld(const BilliardsCoefficients& coefficients = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A new body; a null handle (logged) when the description is invalid.
    BodyHandle CreateBody(const BodyDesc& desc);
    void DestroyBody(BodyHandle body);
    bool IsValid(BodyHandle body) const;
    int BodyCount() const;

    Vector3 GetPosition(BodyHandle body) const;
    Quaternion GetRotation(BodyHandle body) const;
    // Teleports: moves the body without sweeping, wakes it and forgets its cached contacts.
    void SetPosition(BodyHandle body, Vector3 position);
    void SetRotation(BodyHandle body, Quaternion rotation);
    Vector3 GetVelocity(BodyHandle body) const;
    void SetVelocity(BodyHandle body, Vector3 velocity);
    Vector3 GetAngularVelocity(BodyHandle body) const;
    void SetAngularVelocity(BodyHandle body, Vector3 angularVelocity);
    // Forces and torques act in the next step; Impulse and VelocityChange act at once. Torques are in
    // world axes and go through the inverse inertia.
    void AddForce(BodyHandle body, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyHandle body, Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyHandle body, Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    BodyType GetType(BodyHandle body) const;
    // Switches between kinematic and dynamic (static bodies stay static); a body made kinematic stops.
    void SetType(BodyHandle body, BodyType type);
    bool IsSleeping(BodyHandle body) const;
    void WakeUp(BodyHandle body);
    void Sleep(BodyHandle body);
    float GetMass(BodyHandle body) const;
    void SetMass(BodyHandle body, float mass);
    float GetDrag(BodyHandle body) const;
    void SetDrag(BodyHandle body, float drag);
    float GetAngularDrag(BodyHandle body) const;
    void SetAngularDrag(BodyHandle body, float angularDrag);
    float GetMaxAngularVelocity(BodyHandle body) const;
    void SetMaxAngularVelocity(BodyHandle body, float maxAngularVelocity);
    int GetConstraints(BodyHandle body) const;
    void SetConstraints(BodyHandle body, int constraints);
    void SetUseGravity(BodyHandle body, bool useGravity);
    void SetContinuous(BodyHandle body, bool continuous);
    // A disabled body takes no part in contacts or queries.
    void SetEnabled(BodyHandle body, bool enabled);
    bool IsEnabled(BodyHandle body) const;
    int GetLayer(BodyHandle body) const;
    void SetLayer(BodyHandle body, int layer);

    // Colliders of a body, by shape index.
    int ShapeCount(BodyHandle body) const;
    const ColliderShape* GetShape(ColliderRef collider) const;
    // Replaces a shape's dimensions, placement, trigger flag or material at run time.
    void SetShape(ColliderRef collider, const ColliderShape& shape);
    void* GetUserData(ColliderRef collider) const;

    // Layers whose bodies never touch each other (queries are filtered by masks instead).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    Vector3 GetGravity() const;
    void SetGravity(Vector3 gravity);
    const BilliardsCoefficients& Coefficients() const;

    // One fixed step of dt seconds (substepped inside as PhysicsSettings says). Events() then holds the
    // contacts and triggers that began or ended during it, in the order they were found. The report says
    // whether the substep cap or the travel limit was hit (logged too).
    const StepReport& Step(float dt);
    const std::vector<ContactEvent>& Events() const;
    const StepReport& LastStep() const;
    int LastSubstepCount() const;

    // A new world with this one's coefficients, gravity, layer rules and static bodies, and copies of the
    // listed bodies at their present poses and velocities (`copies`, in order; a null handle for a stale
    // one): a scratch table to try a shot on.
    std::unique_ptr<PhysicsWorld> CopyWith(const std::vector<BodyHandle>& bodies,
                                           std::vector<BodyHandle>& copies) const;

    // Queries: layer masks select bodies by layer bit; triggers are hit unless hitTriggers is false.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask = kAllLayers,
                 bool hitTriggers = true) const;
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask = kAllLayers,
                                       bool hitTriggers = true) const;
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                    int layerMask = kAllLayers, bool hitTriggers = true) const;
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          int layerMask = kAllLayers, bool hitTriggers = true) const;
    std::vector<ColliderRef> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                           bool hitTriggers = true) const;
    // The colliders SphereCastAll would look at with this mask, at their present poses, for casts in closed
    // form while nothing moves.
    SphereCastSnapshot SnapshotForSphereCasts(int layerMask = kAllLayers, bool hitTriggers = true) const;

    // The Bullet side, private to physics_world.cpp.
    struct Impl;

private:
    std::unique_ptr<Impl> mImpl;
};

} // namespace Quendra
