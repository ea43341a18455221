#pragma once
#include "platform/engine/component.h"
#include "platform/physics/body_handle.h"
#include "platform/physics/force_mode.h"
#include "platform/physics/rigidbody_constraints.h"

namespace Quendra {

// A simulated body made of the colliders on its object. Settings made before the body exists are
// kept and applied when it is built. Velocities and forces act on the body at once (forces in the
// next step); setting Position or Rotation teleports it.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    float Mass() const { return mMass; }
    void SetMass(float mass);
    float Drag() const;
    void SetDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float angularDrag);
    float MaxAngularVelocity() const;
    void SetMaxAngularVelocity(float maxAngularVelocity);
    bool IsKinematic() const { return mKinematic; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return mUseGravity; }
    void SetUseGravity(bool useGravity);
    int Constraints() const { return mConstraints; }
    void SetConstraints(int constraints);
    bool Continuous() const { return mContinuous; }
    void SetContinuous(bool continuous);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // The body in the current physics scene (built on demand; null without colliders or scene).
    BodyHandle Body() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class PhysicsScene;
    float mMass = 1.0f, mDrag = 0.0f, mAngularDrag = 0.05f, mMaxAngularVelocity = 7.0f;
    bool mKinematic = false, mUseGravity = true, mContinuous = false;
    int mConstraints = FreezeNone;
    Vector3 mPendingVelocity, mPendingAngularVelocity;
};

} // namespace Quendra
