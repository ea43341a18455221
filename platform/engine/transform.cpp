/*
 * Keeps a tree of local positions, rotations and scales and derives world values by walking up the
 * parents on each call, with no cached result. World setters convert into the parent's frame and
 * store local values, so moving a parent carries its children along. An object is listed either in
 * its parent's children or, without a parent, among its scene's roots; SetParent moves it between
 * these lists, restores the world pose if asked and then raises the callbacks.
 */
#include "platform/engine/transform.h"
#include <algorithm>
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"

namespace Quendra {

namespace {

// An axis scaled to 0 cannot be inverted; giving 0 keeps infinities and NaN out of the stored
// positions and scales.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 SafeDivide(Vector3 a, Vector3 b) { return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)}; }

} // namespace

void Transform::NotifyParentChanged() {
    GameObject* go = GetGameObject();
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        GuardedCall("OnTransformParentChanged", c->Name(), [c] { c->OnTransformParentChanged(); });
    }
    // Goes over a copy, since a callback may reparent a child and change mChildren during the
    // loop. The whole subtree is told, each parent before its children.
    for (Transform* child : std::vector<Transform*>(mChildren)) child->NotifyParentChanged();
}

void Transform::NotifyChildrenChanged() {
    GameObject* go = GetGameObject();
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        GuardedCall("OnTransformChildrenChanged", c->Name(), [c] { c->OnTransformChildrenChanged(); });
    }
}

// Takes only the local pose. Parent and children are left out, so the copy does not claim a place
// in the original's hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      mLocalPosition(other.mLocalPosition),
      mLocalRotation(other.mLocalRotation),
      mLocalScale(other.mLocalScale) {}

Vector3 Transform::Position() const { return mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition; }

void Transform::SetPosition(Vector3 world) { mLocalPosition = mParent ? mParent->InverseTransformPoint(world) : world; }

Quaternion Transform::Rotation() const { return mParent ? mParent->Rotation() * mLocalRotation : mLocalRotation; }

void Transform::SetRotation(Quaternion world) {
    // Solves world = parent * local for the local rotation. Normalizing stops rounding errors from
    // building up over repeated calls.
    mLocalRotation = (mParent ? Quaternion::Inverse(mParent->Rotation()) * world : world).Normalized();
}

Vector3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotation, so below a rotated parent with uneven scale it
    // is only an approximation.
    return mParent ? Vector3::Scale(mParent->LossyScale(), mLocalScale) : mLocalScale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The order is scale, rotate, then move. With scale 2, no rotation and position (1,0,0), the
    // local point (3,0,0) becomes (7,0,0) in the parent.
    const Vector3 inParent = mLocalPosition + mLocalRotation * Vector3::Scale(mLocalScale, local);
    return mParent ? mParent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = mParent ? mParent->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse order, after the parents have been undone: (7,0,0) less
    // (1,0,0), divided by scale 2, is (3,0,0) again.
    return SafeDivide(Quaternion::Inverse(mLocalRotation) * (inParent - mLocalPosition), mLocalScale);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    // Leaves out the position, as a vector has length and direction but no place; scale still
    // applies.
    const Vector3 inParent = mLocalRotation * Vector3::Scale(mLocalScale, local);
    return mParent ? mParent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    const Vector3 inParent = mParent ? mParent->InverseTransformVector(world) : world;
    return SafeDivide(Quaternion::Inverse(mLocalRotation) * inParent, mLocalScale);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Swapping the operands would swap the two meanings.
    if (relativeTo == Space::Self) SetLocalRotation(mLocalRotation * q);
    else SetRotation(q * Rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) SetLocalRotation(mLocalRotation * q);
    else SetRotation(q * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point, then adds the point back. Half a turn about the y axis
    // through (1,0,0) takes (3,0,0) to (-1,0,0).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    const Vector3 direction = target - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == mParent) return;
    GameObject* go = GetGameObject();
    // Without this test the tree could become a loop, and the walks up the parents in Root and
    // Position would not end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("SetParent: '" + Name() + "' cannot be placed under its own descendant '" + parent->Name() +
                        "'");
        return;
    }
    if (go->mTornDown || (parent && parent->GetGameObject()->mTornDown)) {
        Debug::LogError("SetParent: '" + Name() + "' or its new parent has been destroyed");
        return;
    }
    Engine& engine = Engine::Current();
    // The world pose must be read before mParent changes, as it is derived from the old parents.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    Transform* oldParent = mParent;

    // Leaves the old list before joining the new one, so the object is not listed twice.
    if (oldParent) std::erase(oldParent->mChildren, this);
    else engine.DetachFromRoots(go);
    mParent = parent;
    if (parent) {
        parent->mChildren.push_back(this);
        if (parent->GetGameObject()->mScene != go->mScene)
            engine.MoveSubtreeToScene(go, parent->GetGameObject()->mScene);
    } else {
        engine.AttachToRoots(go, go->mScene);
    }
    if (worldPositionStays) {
        // These setters already work against the new parent. A world scale of 2 under a parent of
        // world scale 4 is stored as 0.5. Without worldPositionStays the local values are kept and
        // the object may jump in the world.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        mLocalScale = parent ? SafeDivide(worldScale, parent->LossyScale()) : worldScale;
    }

    // Callbacks come after the links and the pose are final, so handlers see the finished move.
    NotifyParentChanged();
    for (Transform* changed : {oldParent, parent})
        if (changed) changed->NotifyChildrenChanged();
    engine.RefreshActiveState(go);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->mParent) t = t->mParent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Debug::LogError("GetChild: index " + std::to_string(index) + " is out of range for '" + Name() + "' with " +
                        std::to_string(ChildCount()) + " children");
        return nullptr;
    }
    return mChildren[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    std::size_t start = 0;
    // Equality is allowed so that a trailing slash works: for "Arm/" the last start equals the
    // size, the part is empty and Arm is the result.
    while (current && start <= nameOrPath.size()) {
        const std::size_t slash = nameOrPath.find('/', start);
        const std::string_view part =
            nameOrPath.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Empty parts are skipped, so "Arm//Hand" finds the same object as "Arm/Hand". When
        // siblings share a name the first one is followed, with no return to the others if the
        // rest of the path fails.
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* child : current->mChildren)
                if (child->Name() == part) {
                    next = child;
                    break;
                }
            current = next;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Still being at the start means that the path named nothing, as with "" or "/".
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this object, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->mParent)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = mParent ? &mParent->mChildren : nullptr;
    if (siblings) {
        auto it = std::find(siblings->begin(), siblings->end(), this);
        return static_cast<int>(it - siblings->begin());
    }
    std::vector<GameObject*>* roots = Engine::Current().RootsOf(GetGameObject()->mScene);
    if (!roots) return 0;
    auto it = std::find(roots->begin(), roots->end(), GetGameObject());
    return static_cast<int>(it - roots->begin());
}

namespace {
template <class T>
void MoveWithin(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index means the final place. Moving A to 2 in A, B, C leaves
    // B, C and gives B, C, A; larger values also end last, which SetAsLastSibling relies on.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}
} // namespace

void Transform::SetSiblingIndex(int index) {
    if (mParent) {
        MoveWithin(mParent->mChildren, this, index);
        mParent->NotifyChildrenChanged();
    } else if (std::vector<GameObject*>* roots = Engine::Current().RootsOf(GetGameObject()->mScene)) {
        MoveWithin(*roots, GetGameObject(), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

void Transform::DetachChildren() {
    // A copy: a child that refuses to move (being torn down) must not stall the loop.
    const std::vector<Transform*> children = mChildren;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

} // namespace Quendra
