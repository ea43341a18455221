#pragma once
#include <string_view>
#include <vector>
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/engine/component.h"
#include "platform/engine/space.h"

namespace Quendra {

// Placement of a GameObject and its place in the hierarchy. Every GameObject has exactly one (created
// with it, never removed; a derived transform added with AddComponent takes its place). Local values are
// relative to the parent; world values are computed through the parent chain on each call.
class Transform : public Component {
public:
    Transform() = default;
    // A copy has the local placement of the original and no parent or children.
    Transform(const Transform& other);

    Vector3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vector3 p) { mLocalPosition = p; }
    Quaternion LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion q) { mLocalRotation = q.Normalized(); }
    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s) { mLocalScale = s; }
    Vector3 LocalEulerAngles() const { return mLocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale as far as a scale can be separated from rotations (exact without skew).
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // Local point to world point (scale, rotation and position of every level).
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions ignore scale and position; vectors ignore position only.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    // Turns forward towards the target point, keeping up as close to `worldUp` as possible.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());

    Transform* Parent() const { return mParent; }
    // Re-parents (nullptr: a scene root). worldPositionStays keeps the world placement, otherwise the
    // local values stay and the world placement follows the new parent. A cycle is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // The child at `index` in order, or nullptr (logged) when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return mChildren; }
    // A direct child by exact name, or a path of names "A/B/C" one level each; nullptr when absent.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform* ancestor) const;
    // Position among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Detaches every child to the scene root, keeping their world placement.
    void DetachChildren();

private:
    friend class Engine;
    friend class GameObject;

    // OnTransformParentChanged to this subtree; OnTransformChildrenChanged to this object.
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::One();
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
};

} // namespace Quendra
